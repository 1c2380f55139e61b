/*
 * Maps a source's suffix to the compiler that handles it, by a search through a fixed table.
 */
#include "bake/pipeline/Compilers.h"

#include "bake/data/DataCompilers.h"
#include "bake/model/ModelCompilers.h"
#include "bake/sound/SoundCompiler.h"
#include "bake/sprite/SvgCompiler.h"
#include "bake/template/Layer.h"
#include "bake/template/TemplateCompiler.h"
#include "bake/text/StringCompiler.h"

namespace Bake {
namespace {

// The first match wins, so a suffix that ends in another one of the table must stand before it.
// The fourth value marks a compiler that takes all of an archive's matching files in one job.
constexpr Compiler COMPILERS[] = {
    {SOUND_SOURCE, "sound", CompileSounds},  {TEMPLATE_SOURCE, "template", CompileTemplates},
    {".svg", "sprite", CompileSvg},          {STRINGS_SOURCE, "text", CompileStrings, true},
    {".json", "data", CompileJson},          {".material.yaml", "data", CompileMaterials},
    {".clip.yaml", "data", CompileClips},    {".skeleton.yaml", "data", CompileSkeletons},
    {".model.yaml", "model", CompileModels}, {".render.yaml", "model", CompileRenders},
};

}  // namespace

const Compiler* FindCompiler(std::string_view path) {
    for (const Compiler& compiler : COMPILERS) {
        if (path.ends_with(compiler.suffix)) return &compiler;
    }
    return nullptr;
}

}  // namespace Bake

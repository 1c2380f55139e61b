#include "bake/pipeline/Compilers.h"

#include "bake/data/DataCompilers.h"

namespace Bake {
namespace {

constexpr Compiler COMPILERS[] = {
    {".json", "data", CompileJson},
    {".material.yaml", "data", CompileMaterials},
    {".clip.yaml", "data", CompileClips},
    {".skeleton.yaml", "data", CompileSkeletons},
};

}  // namespace

const Compiler* FindCompiler(std::string_view path) {
    for (const Compiler& compiler : COMPILERS) {
        if (path.ends_with(compiler.suffix)) return &compiler;
    }
    return nullptr;
}

}  // namespace Bake

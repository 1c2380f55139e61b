/*
 * Takes the mesh from the component's settings.
 */
#include "engine/render/MeshFilter.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"

namespace Engine {

void MeshFilter::Configure(const Properties& settings) {
    settings.Read("mesh", _mesh);
}

}  // namespace Engine

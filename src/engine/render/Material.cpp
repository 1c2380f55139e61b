/*
 * Fills a material from its settings and gives access by id to two of its numbers.
 */
#include "engine/render/Material.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"

namespace Engine {

Material::Material(const AssetSource& source) : Asset(source.name) {
    // The fields have their defaults by now, so parsing starts from a complete material.
    Properties::Parse(source, *this);
}

void Material::Configure(const Properties& settings) {
    settings.Read("color", color);
    settings.Read("glossiness", glossiness);
    settings.Read("metallic", metallic);
    settings.Read("texture", texture);
    settings.Read("textureScale", textureScale);
    settings.Read("transparent", transparent);
    settings.Read("unlit", unlit);
    settings.Read("receiveShadows", receiveShadows);
    settings.Read("groundLayer", groundLayer);
}

float Material::GetFloat(int id) const {
    if (id == PropertyId::GLOSSINESS) return glossiness;
    return id == PropertyId::METALLIC ? metallic : 0;
}

void Material::SetFloat(int id, float value) {
    // Neither number is clamped to its range, and any other id is ignored.
    if (id == PropertyId::GLOSSINESS) glossiness = value;
    if (id == PropertyId::METALLIC) metallic = value;
}

}  // namespace Engine

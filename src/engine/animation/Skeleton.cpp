/*
 * Loads a figure's bones and works out where each one is at a given time. Configure reads all
 * bones first and links them by name afterwards, so a bone may name a parent written below it.
 * PoseOf then climbs from a bone to its root and combines the poses on the way back.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/render/Sprite.h"

namespace Engine {

Skeleton::Skeleton(const AssetSource& source) : Asset(source.name) {
    Properties::Parse(source, *this);
}

void Skeleton::Configure(const Properties& settings) {
    const std::vector<Properties> bones = settings["bones"].Entries();
    for (const Properties& bone : bones) {
        _bones.push_back(ReadBone(bone));
    }
    LinkParents(bones);
    // Must follow the bones: ReadBone has raised the length to the last key, and a written length
    // replaces that.
    settings.Read("length", _length);
    settings.Read("loop", _isLooping);
}

Skeleton::Bone Skeleton::ReadBone(const Properties& settings) {
    Bone bone{.name = std::string(settings.Key())};
    settings.Read("sprite", bone.sprite);
    if (bone.sprite) {
        const Vec2 size = settings.Get("size", bone.sprite->Size());
        // The pivot is a share of the size: a 100 by 40 sprite with pivot (0.5, 0) has its corner
        // at (-50, 0).
        const Vec2 corner = -size * settings.Get("pivot", bone.sprite->Pivot());
        bone.area = {corner.x, corner.y, size.x, size.y};
        settings.Read("color", bone.color);
    }
    const auto readChannel = [&](std::string_view key, Channel& channel) {
        settings.Read(key, channel.rest);
        settings["keys"].Read(key, channel.keys);
        _length = std::max(_length, channel.keys.Length());
    };
    readChannel("at", bone.at);
    readChannel("angle", bone.angle);
    readChannel("scale", bone.scale);
    readChannel("alpha", bone.alpha);
    return bone;
}

void Skeleton::LinkParents(const std::vector<Properties>& settings) {
    for (size_t index = 0; index < _bones.size(); ++index) {
        const Properties name = settings[index]["parent"];
        if (!name) continue;
        // If names repeat, the first bone written with that name is taken.
        const auto parent = std::ranges::find(_bones, name.ToText(), &Bone::name);
        if (parent == _bones.end()) name.Fail("there is no such bone");
        _bones[index].parent = parent - _bones.begin();
        // Without this check a ring of parents would make PoseOf recurse without end. Earlier
        // links are already free of rings, so a new ring must pass through this bone and the walk
        // always ends.
        for (auto ancestor = _bones[index].parent; ancestor; ancestor = _bones[*ancestor].parent) {
            if (*ancestor == index) name.Fail("a bone cannot hang from itself");
        }
    }
}

Skeleton::Pose Skeleton::PoseOf(const Bone& bone, float time) const {
    const Pose parent = bone.parent ? PoseOf(_bones[*bone.parent], time) : Pose{};
    // In a looping animation of 2 seconds, time 5 becomes 1. A length of zero is left out because
    // fmod would give NaN.
    const float moment = _isLooping && _length > 0 ? std::fmod(time, _length) : time;
    const float angle = glm::radians(bone.angle.At(moment).x);
    const Vec2 scale = bone.scale.At(moment);
    return {.origin = parent.Point(bone.at.At(moment)),
            .xAxis = parent.Direction(Vec2{std::cos(angle), std::sin(angle)} * scale.x),
            .yAxis = parent.Direction(Vec2{-std::sin(angle), std::cos(angle)} * scale.y),
            .alpha = parent.alpha * std::clamp(bone.alpha.At(moment).x, 0.0F, 1.0F)};
}

}  // namespace Engine

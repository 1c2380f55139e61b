#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}
class SkinInfo;

/// One skin in the shop: its thumbnail, and below it a tick or what it takes to unlock it.
class SkinCell : public Engine::Component {
public:
    /// Not raised for the skin that is worn already.
    Engine::Signal<> OnClickEvent;

    const SkinInfo* Data() const { return _data; }
    /// Draws the cell afresh.
    void SetData(const SkinInfo& data);
    /// Drops the record and the listeners.
    void ClearData();

protected:
    explicit SkinCell(std::string_view thumbnailPath) : _thumbnailPath(thumbnailPath) {}

private:
    void OnCreate() override;
    void OnClick();
    /// Shows the price in "Coin" or the levels to go in "Level", whichever unlocks the skin.
    virtual void DrawLock(const Engine::SceneObject& lock, const SkinInfo& data) const;

    std::string_view _thumbnailPath;
    const SkinInfo* _data = nullptr;
    Engine::Ref<Engine::Image> _thumbnail;
    Engine::Ref<Engine::Image> _state;
    Engine::Ref<Engine::SceneObject> _lock;
};

class CarSkinCell final : public SkinCell {
public:
    CarSkinCell() : SkinCell("CarImg") {}
};

/// An exhaust is always for sale, so its lock has only a price.
class ExhaustSkinCell final : public SkinCell {
public:
    ExhaustSkinCell() : SkinCell("Image/ExhaustImg") {}

private:
    void DrawLock(const Engine::SceneObject& lock, const SkinInfo& data) const override;
};

class ThemeSkinCell final : public SkinCell {
public:
    ThemeSkinCell() : SkinCell("ThemeImg") {}
};

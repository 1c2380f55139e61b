#pragma once

#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace Engine {

class Template;

/// What a RecyclingGrid shows.
class GridDataSource {
public:
    virtual ~GridDataSource() = default;
    virtual int GetItemCount() const = 0;
    /// The cell is new, or has shown another item before.
    virtual void SetCell(SceneObject& cell, int index) = 0;
};

/// A vertical scroll view of equal cells, of which only the visible ones exist. Cells keep their template's size, and
/// each is centred in its column's share of the width. Cells that were destroyed stay away until the next Initialize.
///
/// Settings, beside those of ScrollView: `cell` (a template), `columns` (3), `spacing` ([x, y]), `padding` ([left, top,
/// right, bottom] or one number).
class RecyclingGrid final : public ScrollView {
public:
    // These three take effect at the next Initialize.
    void SetPrototypeCell(std::shared_ptr<const Template> cell) { _wanted.cell = std::move(cell); }
    void SetColumns(int columns) { _wanted.columns = columns; }
    void SetSpacing(Vec2 spacing) { _wanted.spacing = spacing; }

    /// Drops all cells, goes to the top and fills itself from a component that is a GridDataSource.
    template <std::derived_from<GridDataSource> Source>
    void Initialize(Source* source) {
        Initialize(source, *source);
    }

private:
    struct Pattern {
        std::shared_ptr<const Template> cell;
        int columns = 3;
        Vec2 spacing{0};
    };
    struct Cell {
        Ref<SceneObject> object;
        int index;
    };

    void Configure(const Properties& settings) override;
    void OnLateUpdate() override;

    void Initialize(Owner owner, GridDataSource& source);
    void ShowVisibleCells();
    Cell& SpareCell(int firstVisible, int endVisible);
    void Place(const Cell& cell) const;
    float RowPitch() const { return _cellSize.y + _shown.spacing.y; }

    Pattern _wanted;
    Pattern _shown;
    Vec4 _padding{0};
    Owner _sourceOwner;
    GridDataSource* _source = nullptr;  ///< Good while its owner lives.
    int _itemCount = 0;
    Vec2 _cellSize{0};
    std::vector<Cell> _cells;
};

}  // namespace Engine

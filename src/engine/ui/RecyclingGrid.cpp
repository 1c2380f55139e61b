/*
 * Shows a long list with just enough cells to fill the window. Initialize adopts the wanted
 * pattern, sizes the content for all items and fills the first view. After that, each late update
 * lets the ScrollView move the content and then gives cells that have left the window to items
 * that have entered it. The source pointer is followed only while its owner lives.
 */
#include "engine/ui/RecyclingGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Archive.h"
#include "engine/assets/Properties.h"
#include "engine/scene/Template.h"

namespace Engine {

void RecyclingGrid::Configure(const Properties& settings) {
    ScrollView::Configure(settings);
    settings.Read("cell", _wanted.cell);
    settings.Read("columns", _wanted.columns);
    settings.Read("spacing", _wanted.spacing);
    settings.Read("padding", _padding);
}

void RecyclingGrid::Initialize(Owner owner, GridDataSource& source) {
    if (!_wanted.cell || _wanted.columns < 1) throw std::logic_error(Object().Path() + " has no cell or no columns");
    for (const Cell& cell : std::exchange(_cells, {})) {
        if (cell.object) cell.object->DestroyNow();
    }
    _shown = _wanted;
    _sourceOwner = owner;
    _source = &source;
    _itemCount = source.GetItemCount();
    _cellSize = RectTransform::Of(*_shown.cell->Prototype()).Size();

    // Rounds up, so that 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (_itemCount + _shown.columns - 1) / _shown.columns;
    // The last row has no gap after it: 3 rows of height 100 with a spacing of 10 take 3 * 110 -
    // 10 = 320, plus padding.
    const float height = static_cast<float>(rows) * RowPitch() - _shown.spacing.y + _padding.y + _padding.w;
    RectTransform& content = *Content();
    // Stretched across and hung from the window's top edge, so the height reaches downwards and
    // follows no change of the window's height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5F, 1});
    content.SetOffsets({0, -height}, Vec2{0});
    ScrollToTop();
    ShowVisibleCells();
}

void RecyclingGrid::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    // A single destroyed cell stops the refilling, since SpareCell could otherwise hand out an
    // entry whose object is gone.
    const bool isWhole = std::ranges::all_of(_cells, [](const Cell& cell) { return static_cast<bool>(cell.object); });
    if (_sourceOwner && isWhole) ShowVisibleCells();
}

void RecyclingGrid::ShowVisibleCells() {
    const float top = Offset() - _padding.y;
    const auto indexOfRow = [this](float row) {
        return std::clamp(static_cast<int>(row) * _shown.columns, 0, _itemCount);
    };
    // With a pitch of 110, a window of 300 and a top of 250, the rows run from floor(2.27) = 2 up
    // to but not including ceil(5) = 5. In 3 columns those are items 6 to 14, cut off at the item
    // count.
    const int first = indexOfRow(std::floor(top / RowPitch()));
    const int end = indexOfRow(std::ceil((top + Window().height) / RowPitch()));
    for (int index = first; index < end; ++index) {
        if (std::ranges::count(_cells, index, &Cell::index) > 0) continue;
        Cell& cell = SpareCell(first, end);
        cell.index = index;
        Place(cell);
        _source->SetCell(*cell.object, index);
    }
}

RecyclingGrid::Cell& RecyclingGrid::SpareCell(int firstVisible, int endVisible) {
    const auto unseen = std::ranges::find_if(
        _cells, [&](const Cell& cell) { return cell.index < firstVisible || cell.index >= endVisible; });
    if (unseen != _cells.end()) return *unseen;
    // The index of 0 is a placeholder that the caller overwrites at once. The returned reference
    // holds only until the list grows again.
    return _cells.emplace_back(Cell{_shown.cell->Instantiate(Content()->Object()), 0});
}

void RecyclingGrid::Place(const Cell& cell) const {
    // Anchored to the middle of its column, a cell follows a change of width by itself.
    const int row = cell.index / _shown.columns;
    const float share = (static_cast<float>(cell.index % _shown.columns) + 0.5F) / static_cast<float>(_shown.columns);
    // Columns share equally what padding and gaps leave. In a width of 320 with 3 columns, a
    // spacing of 10 and no padding, each is 100 wide; the first has a share of 1/6, and 53.3 - 3.3
    // puts its centre at 50.
    const Vec2 center{glm::mix(_padding.x, -_padding.z, share) + (share - 0.5F) * _shown.spacing.x,
                      -_padding.y - static_cast<float>(row) * RowPitch() - _cellSize.y / 2};
    RectTransform& rect = RectTransform::Of(*cell.object);
    rect.SetAnchors({share, 1}, {share, 1});
    rect.SetOffsets(center - _cellSize / 2.0F, center + _cellSize / 2.0F);
}

}  // namespace Engine

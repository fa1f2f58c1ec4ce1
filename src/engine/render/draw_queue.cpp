/*
 * Collects triangles in any order and sorts them for drawing. Begin empties the queue, Add appends
 * vertices and notes each addition as an item with its turn and its range of indices, and End
 * sorts the items and copies their indices into the final list. Vertices stay where they were
 * added; only indices are reordered.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Engine {

void DrawQueue::Begin(const View& view) {
    _view = &view;
    _vertices.clear();
    _unsortedIndices.clear();
    _items.clear();
    _outlines.clear();
    _indices.clear();
    _batches.clear();
}

std::span<DrawQueue::Vertex> DrawQueue::Add(const Brush& brush, const Turn& turn,
                                            std::size_t vertexCount,
                                            std::span<const std::uint32_t> indices,
                                            bool isMirrored) {
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    const std::size_t firstIndex = _unsortedIndices.size();
    _items.push_back({turn, {brush, firstIndex, indices.size()}});

    _unsortedIndices.resize(firstIndex + indices.size());
    const std::span added = std::span(_unsortedIndices).subspan(firstIndex);
    std::ranges::transform(indices, added.begin(),
                           [=](std::uint32_t index) { return firstVertex + index; });
    if (isMirrored) {
        // Reversing the whole run flips the winding of each triangle: 0 1 2, 0 2 3 becomes 3 2 0,
        // 2 1 0.
        std::ranges::reverse(added);
    }
    _vertices.resize(firstVertex + vertexCount);
    return std::span(_vertices).last(vertexCount);
}

DrawQueue::Turn DrawQueue::TurnAt(Vec3 position, int order) const {
    const float depth = _view->DepthOf(position);
    // A depth that is not a number would break the ordering that the sort in End relies on, so it
    // counts as 0.
    return {Turn::Stage::Transparent, order, std::isnan(depth) ? 0 : depth};
}

int DrawQueue::NumberOf(const void* outline) {
    // The place is found before the outline is appended, so the first one gets 1. Numbers start
    // afresh with Begin.
    const auto place = std::ranges::find(_outlines, outline) - _outlines.begin();
    if (place == std::ssize(_outlines)) {
        _outlines.push_back(outline);
    }
    return static_cast<int>(place) + 1;
}

void DrawQueue::End() {
    // The negated depth puts the farthest first. The sort is not stable, so firstIndex, which
    // grows as things are added, settles ties.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple(item.turn.stage, item.turn.order, -item.turn.depth,
                          item.batch.firstIndex);
    });
    for (const auto& [turn, batch] : _items) {
        // Only neighbours in the sorted order are joined, so equal brushes with another between
        // them remain separate draws.
        if (_batches.empty() || _batches.back().brush != batch.brush) {
            _batches.push_back({batch.brush, _indices.size()});
        }
        _batches.back().indexCount += batch.indexCount;
        const std::span indices =
            std::span(_unsortedIndices).subspan(batch.firstIndex, batch.indexCount);
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    }
}

}  // namespace Engine

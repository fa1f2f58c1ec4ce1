/*
 * Pages by changing parents: the shown page becomes the scroll view's content and the others hang
 * below it. Creation and swipes both go through `Snap`, which keeps index, dots and buttons in
 * step.
 */
#include "game/flow/snapping_scroll_rect.h"

#include "engine/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_group.h"

namespace Trelvane::Ui {

void SnappingScrollRect::Snap(int index) {
    if (index < 0 || index >= std::ssize(_pages)) {
        return;
    }
    _pages[_currentIndex].bttn->SetShown(false);
    _currentIndex = index;
    ShowOnly(_dots, index);
    const ShopPage& shown = _pages[index];
    shown.bttn->SetShown(true);

    // The view centres its content, and the other pages ride along below it.
    shown.pageRect->SetParent(_scrollRect->Owner());
    // The shown page must have left its old parent by now: going from page 0 to page 1, page 1 was
    // a child of page 0, and hanging 0 below it any earlier would close a loop.
    for (const ShopPage& page : _pages) {
        if (&page != &shown) {
            page.pageRect->SetParent(shown.pageRect->Owner());
        }
    }
    _scrollRect->content = shown.pageRect;
}

void SnappingScrollRect::OnCreate() {
    for (const ShopPage& page : _pages) {
        page.bttn->SetShown(false);
    }
    Snap(0);
}

void SnappingScrollRect::OnEndDrag(const Engine::PointerInfo& pointer) {
    const Vec2 swipe = pointer.position - _startingPosition;
    // Measured in inches, so a swipe takes the same finger travel on any screen: 200 pixels at 400
    // dots per inch count as 0.5. A swipe to the left goes forward, and past either end `Snap`
    // ignores the index.
    if (glm::length(swipe) / Engine::Screen::DotsPerInch() > _snapTreshold) {
        Snap(_currentIndex + (swipe.x <= 0 ? 1 : -1));
    }
}

}  // namespace Trelvane::Ui

#pragma once

#include "engine/ui/pointer_listeners.h"
#include "game/declarations.h"
#include "game/flow/widgets.h"

namespace Trelvane::Ui {

/// Turns a scroll view on the same object into the shop's pager: a swipe goes one page on.
class SnappingScrollRect final : public Engine::Component, public Engine::DragListener {
public:
    enum class PageType { COIN, REWARDED, KEY };
    BOOST_DESCRIBE_NESTED_ENUM(PageType, COIN, REWARDED, KEY)

    struct ShopPage {
        PageType pageType = PageType::COIN;
        Ref<Engine::LayoutRect> pageRect;
        Ref<Engine::WidgetGroup> bttn;  ///< shown with its page

        BOOST_DESCRIBE_CLASS(ShopPage, (), (pageType, pageRect, bttn), (), ())
    };

    /// An index without a page is ignored.
    void Snap(int index);
    int CurrentIndex() const { return _currentIndex; }

private:
    void OnCreate() override;
    void OnBeginDrag(const Engine::PointerInfo& pointer) override {
        _startingPosition = pointer.position;
    }
    void OnEndDrag(const Engine::PointerInfo& pointer) override;

    Ref<Engine::ScrollView> _scrollRect;
    std::vector<ShopPage> _pages;
    Objects _dots;
    float _snapTreshold = 0;  ///< inches of swipe

    Vec2 _startingPosition{0};  ///< pixels
    int _currentIndex = 0;

    BOOST_DESCRIBE_CLASS(SnappingScrollRect, (Component), (Snap), (),
                         (_scrollRect, _pages, _dots, _snapTreshold))
};

}  // namespace Trelvane::Ui

#pragma once

#include "kits/console/view_node.h"

namespace Kits {

/// Makes one page of the console. The console asks for the page anew after everything that the
/// user does on it, and a few times a second besides, so it shows the present.
class ViewBuilder {
public:
    /// Sets a heading apart from the text around it.
    static constexpr const char* kUniqueColorTag = "<color=#FFC233>";

    ViewBuilder() = default;
    virtual ~ViewBuilder() = default;
    ViewBuilder(const ViewBuilder&) = delete;
    ViewBuilder& operator=(const ViewBuilder&) = delete;

    virtual std::string Title() const = 0;
    virtual void RebuildView() = 0;

    const ViewNode& View() const { return _root; }

protected:
    /// Gives the empty page to fill.
    ViewNode& ClearView() { return _root = {}; }

private:
    ViewNode _root;
};

}  // namespace Kits

#pragma once

#include "kits/console/view_builder.h"

namespace Kits {

/// Lists the objects of the loaded scenes, active or not, whose name contains what is typed, or
/// that have a component whose class's name begins with it. With nothing typed it lists the roots.
class SearchSceneObjectViewBuilder : public ViewBuilder {
public:
    static constexpr std::size_t kMostResults = 60;

    std::string Title() const override { return "Search"; }
    void RebuildView() override;

protected:
    /// A result was chosen, which may have been destroyed since it was listed.
    virtual void OnSelectSceneObject(const Ref<Object>& data);

private:
    std::string _query;
};

}  // namespace Kits

#pragma once

#include "kits/console/view_builder.h"

namespace Kits {

/// Lists the objects of the loaded scenes, active or not, whose name or one of whose components'
/// classes contains what is typed. With nothing typed it lists the roots.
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

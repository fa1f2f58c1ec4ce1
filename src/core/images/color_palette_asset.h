#pragma once

#include <optional>

#include "engine/render/material.h"

namespace Pelkor::Tools::UI::ColorPalette {

/// Named sets of colours for a list of materials: applying one repaints the game. An index or a
/// name that it does not have throws, unless the operation answers false.
class ColorPaletteAsset final : public Engine::Asset {
public:
    using Names = std::vector<std::string>;
    using Material = std::shared_ptr<Engine::Material>;

    struct ColorPaletteSave {
        ColorPaletteSave() = default;
        explicit ColorPaletteSave(std::string saveName, Color color = {}, const Names& names = {});

        /// Both give whether anything changed.
        bool AddMaterial(const std::string& materialName, Color color = {});
        bool RemoveMaterial(const std::string& materialName);

        ColorPaletteSave Clone(std::string newName) const;

        std::string name;
        Names materialNames;
        std::vector<Color> materialColors;  ///< one for each name

        BOOST_DESCRIBE_CLASS(ColorPaletteSave, (), (name, materialNames, materialColors), (), ())
    };

    /// In the palette and, in white, in every save. Both give whether anything changed.
    bool AddMaterial(const std::string& name, Material material);
    bool RemoveMaterial(const std::string& name);

    /// Paints every material, in white when the save lacks it. Only an index selects the save too.
    bool ApplySave(const ColorPaletteSave& save);
    bool ApplySave(int index);
    bool ApplySave(const std::string& name);
    bool ApplyCurrentSave() { return ApplySave(_selectedSave); }

    /// In white, for the palette's own names unless others are given.
    void CreateSave(std::string name, const std::optional<Names>& names = {});
    void CreateSave(std::string name, Color color, const Names& names);

    /// The copy becomes the current one; after a deletion the first does.
    void DuplicateCurrentSave(std::string name);
    void DeleteCurrentSave();

    /// Without any save it makes "White" first.
    ColorPaletteSave& GetCurrentSave();

    std::vector<ColorPaletteSave>& GetSaves() { return _saves; }
    Names& GetMaterialNames() { return _materialNames; }
    std::vector<Material>& GetMaterials() { return _materials; }
    Material GetMaterial(const std::string& name) const;
    Material GetMaterial(int index) const { return _materials.at(index); }

    /// Makes sure that there is a save, and that the selected one exists.
    void OnFieldsChanged() override;

private:
    int _selectedSave = 0;
    Names _materialNames;
    std::vector<Material> _materials;  ///< one for each name
    std::vector<ColorPaletteSave> _saves;

    BOOST_DESCRIBE_CLASS(ColorPaletteAsset, (Asset), (), (),
                         (_selectedSave, _materialNames, _materials, _saves))
};

}  // namespace Pelkor::Tools::UI::ColorPalette

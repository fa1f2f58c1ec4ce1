/*
 * Keeps lists of names and values in step, both for the palette's materials and for the colours in
 * each save. Adding or removing a material changes the palette first and goes on to the saves only
 * if that succeeded. Painting goes through the palette's names and looks up both the material and
 * the colour by name, so a save may hold its names in another order. `_selectedSave` is a position
 * in `_saves`, so whatever shortens that list must set it again.
 */
#include "core/images/color_palette_asset.h"

#include "core/collections/array_extension.h"

namespace Pelkor::Tools::UI::ColorPalette {
namespace {

using Extensions::ArrayExtension;
using Names = ColorPaletteAsset::Names;
using Save = ColorPaletteAsset::ColorPaletteSave;

template <class Value>
bool AddPair(Names& names, std::vector<Value>& values, const std::string& name, Value value) {
    if (ArrayExtension::IndexOf(names, name) >= 0) {
        return false;
    }
    names.push_back(name);
    values.push_back(std::move(value));
    return true;
}

// The values are first brought to the length of the names, so that the index found among the names
// is valid in both lists. With three names and two values, a default value is added before the
// erasure; surplus values are dropped.
template <class Value>
bool RemovePair(Names& names, std::vector<Value>& values, const std::string& name) {
    const int index = ArrayExtension::IndexOf(names, name);
    if (index < 0) {
        return false;
    }
    values.resize(names.size());
    names.erase(names.begin() + index);
    values.erase(values.begin() + index);
    return true;
}

}  // namespace

// A name given twice is taken once, as `AddMaterial` refuses the second: A, B, A leaves two
// entries.
Save::ColorPaletteSave(std::string saveName, Color color, const Names& names)
    : name(std::move(saveName)) {
    for (const std::string& each : names) {
        AddMaterial(each, color);
    }
}

bool Save::AddMaterial(const std::string& materialName, Color color) {
    return AddPair(materialNames, materialColors, materialName, color);
}

bool Save::RemoveMaterial(const std::string& materialName) {
    return RemovePair(materialNames, materialColors, materialName);
}

Save Save::Clone(std::string newName) const {
    Save copy = *this;
    copy.name = std::move(newName);
    return copy;
}

bool ColorPaletteAsset::AddMaterial(const std::string& name, Material material) {
    if (!AddPair(_materialNames, _materials, name, std::move(material))) {
        return false;
    }
    std::ranges::for_each(_saves, [&](Save& save) { save.AddMaterial(name); });
    return true;
}

bool ColorPaletteAsset::RemoveMaterial(const std::string& name) {
    const std::string removed = name;  // the argument may be the list's own entry
    if (!RemovePair(_materialNames, _materials, removed)) {
        return false;
    }
    std::ranges::for_each(_saves, [&](Save& save) { save.RemoveMaterial(removed); });
    return true;
}

// A null material is logged and skipped, and the rest are still painted. The answer is true even
// then.
bool ColorPaletteAsset::ApplySave(const Save& save) {
    for (const std::string& name : _materialNames) {
        const int index = ArrayExtension::IndexOf(save.materialNames, name);
        if (const Material material = GetMaterial(name)) {
            material->color = index >= 0 ? save.materialColors.at(index) : Color();
        } else {
            Log::Info("Color Palette: Material `{}` is null, can't apply color.", name);
        }
    }
    return true;
}

// The selection moves only after the painting, so an index out of range throws and leaves it as it
// was.
bool ColorPaletteAsset::ApplySave(int index) {
    ApplySave(_saves.at(index));
    _selectedSave = index;
    return true;
}

// The first save of that name wins. It is passed on as a save, not as an index, so the selection
// stays.
bool ColorPaletteAsset::ApplySave(const std::string& name) {
    const auto save = std::ranges::find(_saves, name, &Save::name);
    return save != _saves.end() && ApplySave(*save);
}

void ColorPaletteAsset::CreateSave(std::string name, const std::optional<Names>& names) {
    CreateSave(std::move(name), Color(), names.value_or(_materialNames));
}

void ColorPaletteAsset::CreateSave(std::string name, Color color, const Names& names) {
    _saves.emplace_back(std::move(name), color, names);
}

// `Clone` returns a separate object, so the reference to the current save is no longer needed when
// `push_back` moves the list's storage.
void ColorPaletteAsset::DuplicateCurrentSave(std::string name) {
    _saves.push_back(GetCurrentSave().Clone(std::move(name)));
    _selectedSave = static_cast<int>(_saves.size()) - 1;
}

// `at` throws on a bad selection before anything is erased. Nothing is repainted here, and the
// list may end up empty until `GetCurrentSave` or `OnFieldsChanged` fills it.
void ColorPaletteAsset::DeleteCurrentSave() {
    _saves.erase(_saves.begin() + (&_saves.at(_selectedSave) - _saves.data()));
    _selectedSave = 0;
}

Save& ColorPaletteAsset::GetCurrentSave() {
    if (_saves.empty()) {
        OnFieldsChanged();
    }
    return _saves.at(_selectedSave);
}

// An unknown name gives a negative index, which `at` takes as a huge one and so throws.
ColorPaletteAsset::Material ColorPaletteAsset::GetMaterial(const std::string& name) const {
    return GetMaterial(ArrayExtension::IndexOf(_materialNames, name));
}

void ColorPaletteAsset::OnFieldsChanged() {
    if (_materials.size() != _materialNames.size()) {
        throw std::invalid_argument("there must be one material for each name");
    }
    // The save must exist before the range check, since `ApplySave(0)` needs one to apply. A
    // selection already in range causes no repaint.
    if (_saves.empty()) {
        CreateSave("White");
    }
    if (!Extensions::ListExtension::IsInRange(_saves, _selectedSave)) {
        ApplySave(0);
    }
}

}  // namespace Pelkor::Tools::UI::ColorPalette

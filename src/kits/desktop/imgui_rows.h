#pragma once

#include "kits/console/view_node.h"

/// How the console's rows look in the current ImGui window: each is tall enough for a finger.
namespace Kits::ImGuiRows {

inline constexpr Color kPaper{1, 0.99F, 0.96F};
inline constexpr Color kWarning{1, 0.76F, 0.2F};
inline constexpr Color kDanger{1, 0.45F, 0.47F};

void ApplyStyle();

/// A button that is lit while something is on. True when pressed.
bool Switch(const char* label, bool isOn, float width);

/// Wrapped, and with its tags left as they are.
void LogLine(const std::string& message, Color color);

/// Draws the rows below a node, and appends what the user asked of them.
void DrawRows(const ViewNode& parent, std::vector<std::function<void()>>& actions);

}  // namespace Kits::ImGuiRows

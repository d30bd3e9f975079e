#pragma once

namespace engine {

/// The C0 and C1 controls and DEL: TAB, line feed and U+0085 among them.
bool IsControl(char32_t code);
/// Shows nothing, yet changes the order, the lines or the meaning of the text around it: the marks, embeddings,
/// overrides and isolates of direction, the line and paragraph separators, and the marks of interlinear annotation.
bool IsLayoutControl(char32_t code);
/// Leaves no visible mark of its own: spaces, zero-width characters, joiners, fillers, variation selectors, tags,
/// the byte order mark and the layout controls. Controls are not counted here.
bool IsBlank(char32_t code);

}  // namespace engine

#pragma once

/// Where a line may end. Japanese breaks between almost any two characters; Korean, like the European languages,
/// between words.
namespace Engine::LineBreaks {

/// A space that vanishes at the end of a line.
bool IsSpace(char32_t character);
bool IsHangul(char32_t character);
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace Engine::LineBreaks

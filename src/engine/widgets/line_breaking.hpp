#pragma once

namespace engine {

/// A blank that may hang past the end of a line and is never drawn.
bool IsBlank(char32_t code);

/// Whether a line may end between two neighbouring characters. English breaks after blanks and hyphens; Japanese
/// breaks anywhere, except that closing marks and small kana never start a line and opening marks never end one.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine

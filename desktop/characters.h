// SPDX-License-Identifier: MIT
// What the toolkit knows of a character that a message must show: whether a reader could
// tell it from a blank or from nothing at all.
#pragma once

namespace desktop {

// True for a character that shows as a blank that is not the plain space, or as nothing,
// or that changes how the text around it shows: by its Unicode general category, the
// controls (Cc), the format characters (Cf: zero-width spaces and joiners, direction marks
// and overrides, the byte-order mark, tags), the separators (Zs but U+0020, Zl, Zp), the
// private-use (Co), surrogate (Cs) and unassigned (Cn) code points; and, beyond the
// categories, the default-ignorable letters and marks that fonts draw as nothing (the
// Hangul fillers, the combining grapheme joiner, the variation selectors, the Khmer
// inherent vowels, the Mongolian free variation selectors) and the blank Braille pattern.
bool looksBlankOrEmpty(char32_t c);

} // namespace desktop

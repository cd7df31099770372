#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The height of a text laid out in lines no wider than a wrap width, measured through the
// services' text measurer, truncated to whole points. Lines break at spaces and tabs; every
// line feed starts a new line; a word wider than the wrap width keeps a line of its own.
int64_t WrappedTextHeight(const std::string& text, const std::string& fontFamily, double pointSize,
                          double wrapWidth);

// The same for several wrap widths at once; each word is measured only once.
std::vector<int64_t> WrappedTextHeights(const std::string& text, const std::string& fontFamily,
                                        double pointSize, const std::vector<double>& wrapWidths);

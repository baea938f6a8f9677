#pragma once
// The order of many texts under the system's text order (the case of the basic Latin letters
// A-Z folded, then UTF-16 code by code, a text before any longer one it begins), found by
// their characters rather than by comparing texts in pairs: a long common beginning, as
// identifiers have, is read once per text rather than once per comparison. Three characters
// are taken at a time into a key; the texts are sorted by their keys, and each run of
// equal keys by the next three characters. Large ranges sort on all cores, and the small
// ranges they break into are shared among the cores.
#include <cstdint>
#include <string_view>
#include <vector>

namespace TextOrder {

// Each text's rank among the distinct texts (from 0, in ascending order): texts equal under
// the order share a rank.
std::vector<std::uint32_t> Ranks(const std::vector<std::u16string_view>& texts);

} // namespace TextOrder

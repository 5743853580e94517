// How the key words that the user typed become queries.
#pragma once

#include <string>
#include <string_view>

// Whether an operator word stands between blanks, which makes the key words one boolean query.
bool IsBooleanQuery(std::string_view keyWords);

// The wider query to try when `query` found nothing: its end gives way to a wildcard. Empty when
// there is nothing left to try.
std::string RelaxQuery(const std::string& query);

/*
 * Drives a breaker over a complete text and finds breakers by name.
 */
#include "engine/fts/breakers/breaker.h"

#include <utility>

#include "engine/common/ascii.h"

Status BreakWholeText(Breaker breaker, BreakRequest request) {
    if (const Status status = breaker(request)) return status;
    // `request` is this function's own copy, so the caller's keeps its text. The call without text
    // is made only if the first returned zero.
    request.text.reset();
    return breaker(request);
}

Breaker BreakerByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Breaker> kBreakers[] = {
        {"FBreakWords", FBreakWords},   {"FBreakAndStemWords", FBreakAndStemWords},
        {"FBreakNumber", FBreakNumber}, {"FBreakDate", FBreakDate},
        {"FBreakTime", FBreakTime},     {"FBreakEpoch", FBreakEpoch}};
    for (const auto& [known, breaker] : kBreakers) {
        if (EqualsIgnoringCase(name, known)) return breaker;
    }
    return nullptr;
}

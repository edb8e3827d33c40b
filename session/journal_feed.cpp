/*
 * Translates the session's events and engine state into journal jobs: a signal becomes a full row,
 * a quote the current price for its stream. Both name the stream through the same helper, so that
 * quotes and signals carry matching keys.
 */
#include "journal_feed.h"

#include <chrono>

namespace quillmark {

JournalStream JournalStreamOf(const EventStream& events) {
    return {events.Instrument(), events.Sensitivity(), events.Profit()};
}

JournalRow JournalRowOf(const EventStream& events, const SignalEvent& signal,
                        const EngineState& state) {
    JournalRow row;
    row.stream = JournalStreamOf(events);
    row.side = signal.side;
    row.strength = signal.strength;
    row.level = signal.level;
    row.repeat = signal.repeat;
    row.price = signal.price;
    // The stamp of the last emitted event, so this must run after the signal's Emit and before the
    // next one.
    row.time = EventTime(events.LastTime());
    row.tick = signal.tick;
    row.point = signal.point;
    row.distance = state.m_profitDistance;
    return row;
}

void JournalSignal(JournalQueue& journal, const EventStream& events, const SignalEvent& signal,
                   const EngineState& state) {
    journal.Signal(JournalRowOf(events, signal, state));
}

void JournalQuote(JournalQueue& journal, const EventStream* events, const EngineState& state) {
    if (!events) return;
    // A quote has no event of its own to take a time from, so the clock is read here, cut to whole
    // milliseconds as event stamps are.
    const auto now =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    journal.Quote(JournalStreamOf(*events), state.m_price, state.m_priceText, EventTime(now),
                  state.m_profitDistance);
}

}  // namespace quillmark

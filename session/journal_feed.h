// What a session hands its journal: each signal of a quote as its event
// says it, and the engine's price after each quote to decide the open ones.
#pragma once

#include "engine/engine_state.h"
#include "event_stream.h"
#include "journal_queue.h"
#include "storage/event_line.h"

namespace quillmark {

JournalStream JournalStreamOf(const EventStream& events);
// The row of a signal event just emitted on `events`, at the engine's state then.
JournalRow JournalRowOf(const EventStream& events, const SignalEvent& signal,
                        const EngineState& state);

void JournalSignal(JournalQueue& journal, const EventStream& events, const SignalEvent& signal,
                   const EngineState& state);
// The quote the engine just analysed; nothing without the session's events.
void JournalQuote(JournalQueue& journal, const EventStream* events, const EngineState& state);

}  // namespace quillmark

// The live sources, each in a file of its own.
#pragma once

#include <memory>

#include "tools/feed/feed_source.h"

namespace quillmark {

// These factories give the caller ownership of the source. The sink is kept by reference and must
// outlive it; a source does nothing until Start, which returns an empty string or the reason it
// could not begin.
std::unique_ptr<FeedSource> MakeStdinSource(const FeedOptions& options, const PriceRules& rules,
                                            FeedSink& sink);
std::unique_ptr<FeedSource> MakeTailSource(const FeedOptions& options, const PriceRules& rules,
                                           FeedSink& sink);
std::unique_ptr<FeedSource> MakeHttpSource(const FeedOptions& options, const FeedHeaders& headers,
                                           const PriceRules& rules, FeedSink& sink);
std::unique_ptr<FeedSource> MakeWebSocketSource(const FeedOptions& options,
                                                const FeedHeaders& headers, const PriceRules& rules,
                                                FeedSink& sink);

}  // namespace quillmark

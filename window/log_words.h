#pragma once

#include "passes/pass_view.h"

#include <QString>

#include <string_view>

namespace velmora {

// A log line in the user's language, as the log shows it (display filter
// included). System error texts stay as the system words them; the error
// texts the passes write themselves are translated where they are known.
// Safe to call on any thread.
QString log_words(const LogLine& line);

// An error text of a pass in the user's language: the reasons the passes
// give in their own words, translated; anything else, such as a system error
// text ("[Errno 13] Permission denied: '…'"), as it is.
QString detail_words(std::u32string_view detail);

// The message boxes the passes show, in the user's language.
QString box_title_words(std::u32string_view title);
QString box_message_words(std::u32string_view title, std::u32string_view message);

}  // namespace velmora

/*
 * Checks how TextFlags fills the placeholders of a text: each row of one table pairs a set of
 * optional values with an input and the exact result. Rows whose values themselves hold
 * placeholders make the order of the replacements visible, which plain words could not do.
 */
#include <gtest/gtest.h>

#include "localisation/TextFlags.h"

using Languages::TextFlags;

namespace {

// Null leaves a placeholder standing while an empty string deletes it, so the two are not
// interchangeable in a row.
TextFlags Flags(std::optional<std::string> first, std::optional<std::string> last,
                std::optional<std::string> subject, std::optional<std::string> amount) {
  TextFlags flags;
  flags.firstname = std::move(first);
  flags.lastname = std::move(last);
  flags.subject = std::move(subject);
  flags.reqAmount = std::move(amount);
  return flags;
}

struct ReplaceCase {
  const char* what;
  TextFlags flags;
  const char* text;
  const char* expected;
};

}  // namespace

// With the first name "[LASTNAME]", "Hi [FIRSTNAME]" becomes "Hi [LASTNAME]" and then "Hi Berg",
// because the last name is replaced after it. Swapping those two steps, or subject and amount,
// breaks rows here.
TEST(TextFlags, ApplyToReplacesInFixedOrder) {
  const auto none = std::nullopt;
  const ReplaceCase cases[] = {
      {"all absent: unchanged", Flags(none, none, none, none),
       "[FIRSTNAME] [LASTNAME] [SUBJECT] [req_amount]", "[FIRSTNAME] [LASTNAME] [SUBJECT] [req_amount]"},
      {"every occurrence, case-sensitive", Flags("Ana", none, none, none),
       "[FIRSTNAME] and [FIRSTNAME], [firstname]", "Ana and Ana, [firstname]"},
      {"amount placeholder is lower case", Flags(none, none, none, "3"), "[REQ_AMOUNT] [req_amount]",
       "[REQ_AMOUNT] 3"},
      {"an earlier value is searched by later steps", Flags("[LASTNAME]", "Berg", none, none),
       "Hi [FIRSTNAME]", "Hi Berg"},
      {"a later value is not searched by earlier steps", Flags("Ana", "[FIRSTNAME]", none, none),
       "[LASTNAME]", "[FIRSTNAME]"},
      {"subject before amount", Flags(none, none, "[req_amount] coins", "5"), "Buy [SUBJECT]", "Buy 5 coins"},
      {"a value holding its own placeholder does not loop", Flags("[FIRSTNAME]!", none, none, none),
       "[FIRSTNAME][FIRSTNAME]", "[FIRSTNAME]![FIRSTNAME]!"},
      {"an empty value removes the placeholder", Flags(none, none, "", none), "a[SUBJECT]b", "ab"},
      {"literal text, no pattern", Flags("$1\\", none, none, none), "FIRSTNAME [FIRSTNAME] F",
       "FIRSTNAME $1\\ F"},
  };
  for (const ReplaceCase& c : cases) EXPECT_EQ(c.flags.ApplyTo(c.text), c.expected) << c.what;
}

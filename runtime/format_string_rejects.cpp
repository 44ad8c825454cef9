// Compiled by the build's tests, once per REJECTS_* case: each case must fail
// to compile with the message named in the test, and the file without a case
// must compile, so that a failure means the format was rejected.
#include "runtime/format_string.hpp"

#if defined(REJECTS_PERCENT_D)
constexpr rt::FormatString<1> kFormat("%d");
#elif defined(REJECTS_PERCENT_PERCENT)
constexpr rt::FormatString<0> kFormat("100%%");
#elif defined(REJECTS_TRAILING_PERCENT)
constexpr rt::FormatString<0> kFormat("100%");
#elif defined(REJECTS_TOO_FEW_OPERANDS)
constexpr rt::FormatString<1> kFormat("%s and %s");
#elif defined(REJECTS_TOO_MANY_OPERANDS)
constexpr rt::FormatString<2> kFormat("only %s");
#else
constexpr rt::FormatString<2> kFormat("%s and %s");
#endif

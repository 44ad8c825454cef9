// SPDX-License-Identifier: MIT
// The few type predicates that the output operations constrain their
// operands with, on the compiler's built-ins, as the programs include no
// library header: what <concepts>'s same_as, convertible_to and
// signed_integral mean, but where the comment beside one says otherwise.
#ifndef RUNTIME_INTERNAL_TYPE_TRAITS_HPP_
#define RUNTIME_INTERNAL_TYPE_TRAITS_HPP_

namespace rt::internal {

template <typename T, typename U>
concept SameAs = __is_same(T, U);

// Declared only, for the unevaluated calls below: a value of each type.
template <typename T>
T&& Declval();
template <typename To>
void Take(To);

// Whether a `const From&` converts implicitly to `To`, as an argument
// passed to a parameter of that type does. (Written with the value as a
// parameter of the requirement, g++ 12 takes no array for a literal.)
template <typename From, typename To>
concept ConvertibleTo = requires { Take<To>(Declval<const From&>()); };

// The standard signed integer types. std::signed_integral also takes the
// character types that are signed, which write-a-line refuses anyway.
template <typename T>
concept SignedIntegral =
    SameAs<T, signed char> || SameAs<T, short> || SameAs<T, int> ||
    SameAs<T, long> || SameAs<T, long long>;

template <bool...>
struct Bools {};
template <bool>
inline constexpr bool kTrue = true;

// Whether every one of kValues is true, without a fold, whose expansion
// some compilers cannot nest as deep as the most operands that an output
// operation takes, and without recursion: the list equals a list as long
// of nothing but true only where it holds nothing else.
template <bool... kValues>
inline constexpr bool kAllTrue =
    __is_same(Bools<kValues...>, Bools<kTrue<kValues>...>);

}  // namespace rt::internal

#endif  // RUNTIME_INTERNAL_TYPE_TRAITS_HPP_

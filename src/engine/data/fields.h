#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// Ends a class with its one field list: FIELDS(Troop, (Component), health, body). Write the bases in parentheses,
// `()` for none. The fields may be private; a trailing underscore is not part of the key (`template_`).
#define FIELDS(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

// Lets files name an enumeration's values. The first form follows an enumeration in a namespace, the second one in
// a class.
#define ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define NESTED_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

/*
 * Tests a number against the stored one, with the given number on the left: LessThan with a value
 * of 10 holds for 9 and fails for 10.
 */
#include "content/properties/comparable_value_int.h"

namespace korvel {

bool ComparableValueInt::Compare(int statvalue) const {
  switch (compareType) {
    case CompareFunc::LessThan:
      return statvalue < value;
    case CompareFunc::LessOrEqual:
      return statvalue <= value;
    case CompareFunc::Equal:
      return statvalue == value;
    case CompareFunc::GreaterOrEqual:
      return statvalue >= value;
    case CompareFunc::Greater:
      return statvalue > value;
    case CompareFunc::NotEqual:
      return statvalue != value;
    // None ends up here and lets any number pass.
    default:
      return true;
  }
}

}  // namespace korvel

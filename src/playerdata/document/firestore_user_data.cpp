/*
 * Converts the user's document to and from a field tree, and prints a one-line summary that gives
 * the type names of its maps rather than their contents.
 */
#include "playerdata/document/firestore_user_data.h"

namespace korvel::remotedata {

DataTree FirestoreUserData::WriteFields() const { return ToTree(*this); }

void FirestoreUserData::ReadFields(const DataTree& fields) { ReadInto(fields, *this); }

std::string FirestoreUserData::ToString() const {
  return fmt::format("{}|{}|{}|{}|{}|{}", ProfileId, LoginDay, TotalPurchase, TypeName(typeid(Currencies)),
                     TypeName(typeid(Stats)), TypeName(typeid(Attributes)));
}

}  // namespace korvel::remotedata

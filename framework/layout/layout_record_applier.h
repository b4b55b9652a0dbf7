#pragma once

#include "framework/layout/layout_record.h"
#include "framework/object/object.h"

namespace framework {

// Applies every entry of the record to the object, in record order, through
// its class's property table. An unknown property, a malformed name or a
// record that ends inside a value raises LayoutRecordException; nothing past
// the record's end is read.
void ApplyLayoutRecord(Object& target, LayoutRecordBytes record);

}  // namespace framework

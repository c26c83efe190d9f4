/*
 * Copies a member's or parameter's name, type, array flag and flag word into a slot, and picks the
 * element and item namespaces from the unqualified and unbounded flags.
 */
#include "platform/soap/MessageSlot.h"

namespace soap {

MessageSlot MessageSlot::forMember(const MemberInfo& member, const QString& classNs) {
    MessageSlot slot;
    slot.name = member.name;
    // mfUnqualified leaves ns empty, which the slot treats as no namespace.
    slot.ns = member.has(mfUnqualified) ? QString() : classNs;
    slot.type = member.type;
    slot.isArray = member.isArray;
    slot.flags = member.flags;
    if (member.isArray) {
        slot.itemName = member.itemName();
        // Unbounded entries are the member's own elements; wrapped items are in the array type's namespace.
        slot.itemNs = member.has(mfUnbounded) ? slot.ns : member.itemNamespace;
    }
    return slot;
}

MessageSlot MessageSlot::forParam(const ParamInfo& param, const QString& elementNs) {
    MessageSlot slot;
    slot.name = param.name;
    slot.ns = param.has(mfUnqualified) ? QString() : elementNs;
    slot.type = param.type;
    slot.isArray = param.isArray;
    slot.flags = param.flags;
    if (param.isArray) {
        slot.itemName = param.itemName();
        // For parameters the unqualified flag also clears the item namespace, unlike members,
        // whose items follow mfUnbounded.
        slot.itemNs = param.has(mfUnqualified) ? QString() : param.contentNamespace();
    }
    return slot;
}

}  // namespace soap

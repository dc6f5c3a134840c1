/*
 * Answers late-bound calls from an interface's member table: a name is matched to its dispid, then
 * the dispid and the call flags pick the entry whose thunk converts the arguments and calls the
 * typed member.
 */
#include "platform/automation/dispatch.h"

#include "platform/automation/object.h"

namespace tamlor {

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

bool SameName(std::string_view declared, std::u16string_view asked) {
  if (declared.size() != asked.size()) return false;
  for (size_t i = 0; i < declared.size(); ++i) {
    if (FoldAscii(static_cast<unsigned char>(declared[i])) != FoldAscii(asked[i])) return false;
  }
  return true;
}

}  // namespace

const MemberInfo* InterfaceInfo::Find(DispId id, uint16_t flags) const {
  // A put is only ever answered by a put; a method or get call by either.
  uint16_t wanted = (flags & DISPATCH_PROPERTYPUT)
                        ? DISPATCH_PROPERTYPUT
                        : flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  // A get and a put may share a dispid, so the kind has to match too. The first match in table
  // order wins, and flags that name no kind find nothing.
  for (size_t i = 0; i < memberCount; ++i) {
    const MemberInfo& m = members[i];
    if (m.dispid == id && (static_cast<uint16_t>(m.kind) & wanted)) return &m;
  }
  return nullptr;
}

bool InterfaceInfo::FindName(std::u16string_view name, DispId* id) const {
  for (size_t i = 0; i < memberCount; ++i) {
    if (SameName(members[i].name, name)) {
      *id = members[i].dispid;
      return true;
    }
  }
  return false;
}

HRESULT DispatchFindName(const InterfaceInfo& info, const char16_t* name, DispId* id) {
  if (!name || !id) return E_POINTER;
  if (info.FindName(name, id)) return S_OK;
  *id = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT DispatchInvoke(const InterfaceInfo& info, void* self, DispId id, uint16_t flags,
                       Variant* args, uint32_t argCount, Variant* result) {
  // Cleared before the checks, so a call that fails early leaves no old value behind.
  if (result) result->Clear();
  if (argCount > 0 && !args) return E_POINTER;
  const MemberInfo* m = info.Find(id, flags);
  if (!m) return DISP_E_MEMBERNOTFOUND;
  // The table's argCount leaves out a put's value: a put with two indexes has 2 there and expects
  // 3 arguments. The thunk reads args by position, so the count must match exactly.
  uint32_t expected = m->argCount + (m->kind == MemberKind::Put ? 1 : 0);
  if (argCount != expected) return DISP_E_BADPARAMCOUNT;
  try {
    return m->call(self, args, result);
  } catch (...) {
    // Members run under their own guard; this catches one that does not.
    return object_detail::MemberFailed(info.iid, {});
  }
}

}  // namespace tamlor

/*
 * Keeps the key and the check block in function-local statics, built on first call and shared
 * process-wide; setting the key moves the new pointer in.
 */
#include "model/DocumentKey.h"

#include "model/CryptUtil.h"
#include "zenthoLib/Base/SizedArray.h"

namespace {

std::shared_ptr<const CCryptUtil>& heldKey()
{
    static std::shared_ptr<const CCryptUtil> key;
    return key;
}

} // namespace

std::shared_ptr<const CCryptUtil> documentKey() { return heldKey(); }

void setDocumentKey(std::shared_ptr<const CCryptUtil> key) { heldKey() = std::move(key); }

CSizedArray& documentCheckBlock()
{
    static CSizedArray block;
    return block;
}

#include "foundation/files/write_folder.h"

#include "foundation/files/product.h"
#include "platform/fs/folders.h"

namespace orvane {

std::filesystem::path write_folder()
{
    return platform::fs::documents_folder() / product::maker_key / product::product_key;
}

} // namespace orvane

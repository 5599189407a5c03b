#pragma once
namespace orvane::adv {

// The scripts' layer functions (_layer, _capture, _clear, _rename, _priority, _block_thumbnail,
// _curtain); start-up installs it once.
void install_picture_port();

} // namespace orvane::adv

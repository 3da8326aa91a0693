#pragma once
// The manager's action buttons come back at the end of an action however it ends.
#include "fiscal/edoc/eDoc.h"

namespace edoc {

struct ReabilitaBotoes {
    explicit ReabilitaBotoes(TF_eDoc& j) : janela(j) {}
    TF_eDoc& janela;
    ReabilitaBotoes(const ReabilitaBotoes&) = delete;
    ReabilitaBotoes& operator=(const ReabilitaBotoes&) = delete;
    ~ReabilitaBotoes() { janela.habilitaBotoes(true, false); }
};

}  // namespace edoc

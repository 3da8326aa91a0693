#pragma once
// The integration data module: the call-log statement of the outside-service clients.
#include "platform/db/Query.h"

class TDMTervaliaAPI {
public:
    TDMTervaliaAPI();

    // Calls ORVEX_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG with its nine parameters.
    db::Query Q_InsereLog;
};

// The module-wide instance, owned by the client that created it last.
extern TDMTervaliaAPI* DMTervaliaAPI;

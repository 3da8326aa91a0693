#include "finance/slips/emissao/Consulta.h"

#include "framework/ORVEX.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace boleto {

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void ExecutaComCommit(db::Query& bloco) {
    db::Database& banco = bloco.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        bloco.ExecSQL();
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
}

std::string GeraNossoNumero(double sequencialTitulo) {
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText("begin orvex_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); end;");
    bloco.ParamByName("p_sequencial_titulo_receber").SetAsFloat(sequencialTitulo);
    ExecutaComCommit(bloco);
    return RetornaCampo("ORVEX_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "SEQUENCIAL_TITULO_RECEBER", "",
                        core::Variant(sequencialTitulo))
        .AsString();
}

}  // namespace boleto

#include "purchase/parameters/RegraBeneficioFiscal.h"

#include "platform/db/Query.h"

namespace {
RegraBeneficioFiscal* aberta = nullptr;
}  // namespace

RegraBeneficioFiscal::RegraBeneficioFiscal(std::function<db::Query&()> regra, std::function<bool()> planoUnificado)
    : regra_(std::move(regra)), planoUnificado_(std::move(planoUnificado)) {
    aberta = this;
}

void RegraBeneficioFiscal::LigaBeneficios(db::Query& beneficios, db::DataSource& fonte, db::Query& conta) {
    beneficios_ = &beneficios;
    fonte_ = &fonte;
    conta_ = &conta;
}

RegraBeneficioFiscal::~RegraBeneficioFiscal() {
    if (aberta == this) aberta = nullptr;
}

RegraBeneficioFiscal* RegraBeneficioFiscalAberta() { return aberta; }

bool RegraBeneficioFiscal::Fn_VerificaBeneficioFiscal(const std::string& beneficio, const std::string& uf,
                                                      double empresa, double chave, double regra) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT COUNT(*) FROM ORVEX_VEN.GRUPO_ICMS_BENEFICIO_FISCAL");
    q.SQL().Add(" WHERE BENEFICIO_FISCAL = :BENEFICIO AND UF = :UF AND CODIGO_EMPRESA = :EMPRESA");
    q.SQL().Add("   AND SEQUENCIAL_ITEM_GRUPO_ICMS = :REGRA AND ID_GRUPO_ICMS_BENEFICIO_FISCAL <> :CHAVE");
    q.ParamByName("BENEFICIO").SetAsString(beneficio);
    q.ParamByName("UF").SetAsString(uf);
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("REGRA").SetAsFloat(regra);
    q.ParamByName("CHAVE").SetAsFloat(chave);
    q.Open();
    return q.Fields(0).AsFloat() > 0;
}

#include "integrations/CEP.h"

#include "framework/ORVEX.h"
#include "integrations/CEP.form.h"
#include "integrations/ConfiguracaoCep.h"
#include "integrations/WS_CEP.h"
#include "platform/core/Digest.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

namespace {

std::string TextoHost(const std::string& sql) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(sql);
    q.Open();
    return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
}

// One statement on the host session, committed by itself.
void ExecutaHost(const std::string& sql, std::initializer_list<std::pair<const char*, core::Variant>> valores) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

std::string InsereHifenCep(const std::string& cep) {
    if (cep.size() < 5) return cep + (cep.size() == 5 ? "-" : "");
    return cep.substr(0, 5) + "-" + cep.substr(5);
}

const ui::HandlerTable& TF_CEP::Handlers() {
    return forms::CEPHandlers<TF_CEP>(nullptr);
}

TF_CEP::TF_CEP(ui::Component* owner) : ui::Form(owner) {
    forms::LoadCEP(*this, &Handlers());
}

void TF_CEP::FormCreate(ui::Component*) {
    if (CDS->Active()) return;
    CDS->GetFieldDefs().Add("Cep", db::FieldType::String, 9);
    CDS->GetFieldDefs().Add("Endereco", db::FieldType::String, 100);
    CDS->GetFieldDefs().Add("Bairro", db::FieldType::String, 100);
    CDS->GetFieldDefs().Add("Municipio", db::FieldType::String, 100);
    CDS->GetFieldDefs().Add("Uf", db::FieldType::String, 2);
    CDS->CreateDataSet();
}

void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

std::string TF_CEP::ChaveAutenticacao() {
    return TextoHost(
        "SELECT SUBSTR(UPPER(SYS_CONTEXT('USERENV', 'DB_NAME')), 1, 100) || SUBSTR(ORVEX.SO_NUMERO(CGC), 1, 100) "
        "  FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA");
}

std::string TF_CEP::HashAutenticacao() {
    const ConfiguracaoCep& c = ConfiguracaoServicoCep();
    const auto md5 = core::digest::Md5(c.prefixo + ChaveAutenticacao() + c.marcador + c.sufixo);
    return core::text::UpperCase(core::digest::ToHex(md5.data(), md5.size()));
}

std::string TF_CEP::InfoEstacao() {
    return TextoHost(
        "SELECT 'SR:' || SYS_CONTEXT('USERENV', 'SERVER_HOST') || ' CL:' || SYS_CONTEXT('USERENV', 'HOST') || "
        "' DB:' || SYS_CONTEXT('USERENV', 'DB_NAME') || ' U:' || SYS_CONTEXT('USERENV', 'OS_USER') || "
        "' UC:' || SYS_CONTEXT('USERENV', 'SESSION_USER') FROM DUAL");
}

int TF_CEP::Consulta(std::string pCEP) {
    if (core::text::Length(pCEP) == 9 && pCEP[5] == '-') pCEP.erase(5, 1);
    try {
        Inicializa();
        auto servico = GetIQRLCep(false, "", nullptr);
        const std::string info = InfoEstacao();
        const std::string hash = HashAutenticacao();
        const CepStructArray lista = servico->ConsultaCep(hash, pCEP, info);
        if (lista.empty()) return -1;
        const CepStruct& c = lista.front();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = InsereHifenCep(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const std::exception&) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas() {
    Q_Cidade->Close();
    Q_Cidade->ParamByName("uf").SetAsString(Dados.UF);
    Q_Cidade->ParamByName("descricao").SetAsString(Dados.Municipio);
    Q_Cidade->Open();
    if (!Q_Cidade->IsEmpty()) {
        Dados.IDCidade = Q_Cidade->Fields(0).AsFloat();
    } else {
        const double ibge = core::text::StrToFloat(core::text::Trim(Dados.CodigoMunicipio));
        Dados.IDCidade = ProximaSequencia("ORVEX_FIN.SQ_CIDADE");
        ExecutaHost(
            "INSERT INTO ORVEX_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
            "VALUES (:id, :codigo, :descricao, :uf, :ibge)",
            {{"id", Dados.IDCidade}, {"codigo", Dados.IDCidade}, {"descricao", Dados.Municipio}, {"uf", Dados.UF},
             {"ibge", ibge}});
    }
    Q_Cidade->Close();

    Q_CEP->Close();
    Q_CEP->ParamByName("cep").SetAsString(Dados.CEP);
    Q_CEP->Open();
    const bool existe = !Q_CEP->IsEmpty();
    Q_CEP->Close();
    if (existe) return;
    ExecutaHost(
        "INSERT INTO ORVEX_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES (:cep, :logradouro, :cidade, "
        ":bairro)",
        {{"cep", Dados.CEP}, {"logradouro", Dados.Endereco}, {"cidade", Dados.IDCidade}, {"bairro", Dados.Bairro}});
}

void TF_CEP::B_LocalizaClick(ui::Component*) {
    auto servico = GetIQRLCep(false, "", nullptr);
    const std::string info = InfoEstacao();
    const std::string hash = HashAutenticacao();
    int64_t limite = 30;
    if (!core::text::TryStrToInt(core::text::Trim(spnLimite->Text()), limite)) limite = 30;
    const CepStructArray lista = servico->ConsultaEndereco(hash, edtEnd->Text(), edtBairro->Text(), edtMunic->Text(),
                                                           edtUf->Text(), static_cast<int>(limite), info);
    CDS->EmptyDataSet();
    for (const auto& c : lista)
        CDS->AppendRecord({InsereHifenCep(c.cep), c.endereco, c.bairro, c.nome_munic, c.uf});
    CDS->First();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_CEP::B_OKClick(ui::Component*) { SetModalResult(ui::mrOk); }

void TF_CEP::B_CancelaClick(ui::Component*) { SetModalResult(ui::mrCancel); }

int TF_CEP::Pesquisa() {
    if (ShowModal() != ui::mrOk) return -2;
    return Consulta(CDS->IsEmpty() ? std::string() : CDS->FieldByName("Cep").AsString());
}

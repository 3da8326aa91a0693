#include "bankfiles/returns/ProcessaRetornos.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "bankfiles/returns/windows/ProcessarRetorno.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace {

using retorno::TLeitor;

std::string LeArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    if (!in) throw core::Exception("Não foi possível abrir o arquivo \"" + caminho + "\".");
    std::stringstream s;
    s << in.rdbuf();
    if (in.bad()) throw core::Exception("Erro de leitura no arquivo \"" + caminho + "\".");
    return s.str();
}

// A throw-away query on the shared connection for one look-up; errors mean no match.
std::optional<std::vector<core::Variant>> Abre(const retorno::TConsulta& consulta) {
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        std::string sql;
        for (const auto& linha : consulta.Sql) sql += linha + "\n";
        q.SetSQLText(sql);
        q.ParamByName(consulta.Parametro).SetValue(consulta.Valor);
        q.Open();
        if (q.IsEmpty()) return std::nullopt;
        std::vector<core::Variant> linha;
        for (int i = 0; i < q.FieldCount(); ++i) linha.push_back(q.Fields(i).Value());
        return linha;
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Posta(db::Query& grade, const retorno::TLinhaGrade& linha) {
    grade.Append();
    const auto& colunas = retorno::Colunas();
    for (size_t i = 0; i < colunas.size(); ++i) {
        const core::Variant& v = linha.Valores[i];
        if (v.IsNull()) continue;
        db::Field& campo = grade.FieldByName(colunas[i].Nome);
        if (campo.DataType() == db::FieldType::String && campo.Size() > 0)
            campo.SetAsString(core::text::Copy(v.AsString(), 1, campo.Size()));
        else
            campo.SetValue(v);
    }
    grade.Post();
}

void Processa(TF_Processar_Retorno*& janela, TLeitor leitor) {
    TF_Processar_Retorno& w = *janela;
    w.Q_Retorno.Close();
    w.Q_Retorno.Open();
    if (!w.Q_Retorno.IsEmpty()) w.Q_Retorno.Delete();
    w.LinhasNaoLidas.clear();

    const std::string arquivo = LeArquivo(w.Edit2->Text());
    retorno::TConsultasRetorno consultas;
    consultas.Abre = Abre;
    consultas.LocalizaPagamento = [&w](double modalidade) -> std::optional<core::Variant> {
        w.Q_LocalizaPagamento.Close();
        w.Q_LocalizaPagamento.ParamByName("id_titulo_pagar_modalidade").SetValue(core::Variant(modalidade));
        w.Q_LocalizaPagamento.Open();
        if (w.Q_LocalizaPagamento.IsEmpty()) return std::nullopt;
        return w.Q_LocalizaPagamento.FieldByName("SEQUENCIAL_ITEM_PAGAMENTO").Value();
    };
    int64_t banco = 0;
    core::text::TryStrToInt(core::text::Trim(w.edtBanco->Text()), banco);
    retorno::TResultadoRetorno r =
        retorno::LeRetorno(leitor, arquivo, consultas, w.TipoConfirmacao, static_cast<int>(banco), w.Edit2->Text());
    if (r.Recusa) {
        ui::MessageDlg(*r.Recusa, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }

    if (r.TipoConfirmacao) w.TipoConfirmacao = *r.TipoConfirmacao;
    if (r.Legenda) w.Label8->SetCaption(*r.Legenda);
    w.LinhasNaoLidas = r.Avisos;
    if (r.Remessa) {
        ui::MessageDlg(retorno::kMensagemRemessa, ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    w.Q_Retorno.DisableControls();
    try {
        for (const auto& linha : r.Linhas) Posta(w.Q_Retorno, linha);
    } catch (...) {
        w.Q_Retorno.EnableControls();
        throw;
    }
    w.Q_Retorno.EnableControls();
    if (r.Erro) throw core::ConvertError(*r.Erro);
    w.Q_Retorno.First();
    if (r.Processa) w.b_processa->SetEnabled(*r.Processa);
    if (!r.Avisos.empty()) ui::MessageDlg(retorno::AvisoLinhasNaoLidas(r.Avisos, w.Edit2->Text()), ui::MsgDlgType::mtWarning, ui::mbOK);
}

}  // namespace

void ProcessarRetornoCNAB240(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::CNAB240); }
void ProcessarRetornoBrasil(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Brasil); }
void ProcessarRetornoBradescoCNAB240(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::BradescoCNAB240); }
void ProcessarRetornoREAL(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Real); }
void ProcessarRetornoItau(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Itau); }
void ProcessarRetornoSantander(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Santander); }
void ProcessarRetornoHSBC(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::HSBC); }
void ProcessarRetornoBradesco(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Bradesco); }
void ProcessarRetornoUnibanco(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Unibanco); }
void ProcessarRetornoSafra(TF_Processar_Retorno*& janela) { Processa(janela, TLeitor::Safra); }

#include "invoices/incoming/NFe.h"

#include <exception>
#include <functional>
#include <memory>

#include "framework/EstadoModulo.h"
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "invoices/incoming/NFe.form.h"
#include "invoices/incoming/NFeMsg.h"
#include "invoices/incoming/RegistrosNFe.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/os/TextFile.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_NFe* F_NFe = nullptr;

namespace {

const char* const kErroNotas = " - Erro ao selecionar os dados da(s) nota(s): ";
const char* const kErroComplementar = " - Erro ao selecionar as informações adicionais da nota: ";
const char* const kErroItens = " - Erro ao selecionar os dados do(s) item(ns) da nota: ";
const char* const kErroReferenciadas = " - Erro ao selecionar os dados da(s) nota(s) referenciada(s): ";
const char* const kErroTitulos = " - Erro ao selecionar as informações do(s) título(s): ";
const char* const kErroCopia = " - Erro ao registro de log: ";

// Runs a database step; a failure comes back as the step's message and the error text.
void Etapa(const char* mensagem, const std::function<void()>& passo) {
    try {
        passo();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string(mensagem) + "\r" + e.what());
    }
}

nfe::Coluna ColunasDe(const db::Query& q) {
    return [&q](const std::string& nome) { return q.FieldByName(nome).AsString(); };
}

std::string Texto(const db::Query& q, const char* campo) {
    const db::Field* f = q.FindField(campo);
    return f ? f->AsString() : std::string();
}

}  // namespace

const ui::HandlerTable& TF_NFe::Handlers() {
    return forms::NFeHandlers<TF_NFe>(nullptr);
}

TF_NFe::TF_NFe(ui::Component* owner) : ui::Form(owner) {
    forms::LoadNFe(*this, &Handlers());
    MontaRelatorio();
}

TF_NFe::~TF_NFe() {
    if (F_NFe == this) F_NFe = nullptr;
}

TF_NFe::Parametros TF_NFe::LeParametros() {
    Parametros p;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SetSQLText(
        "SELECT /*PRG #8110*/ P.PASTA_DESTINO_NFE, P.IDENTIFICACAO_AMBIENTE_NFE, TRIM(P.IP_NFE) IP_NFE,"
        " TRIM(TO_CHAR(P.PORTA_NFE)) PORTA_NFE, P.TIPO_EMISSOR, P.IMPRIME_DANFE_CONFERENCIA"
        " FROM ORVEX_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("EMPRESA").SetValue(RetornaEmpresa());
    q.Open();
    if (q.IsEmpty()) return p;
    p.pasta = q.FieldByName("PASTA_DESTINO_NFE").AsString();
    p.ip = q.FieldByName("IP_NFE").AsString();
    p.porta = q.FieldByName("PORTA_NFE").AsString();
    p.ambiente = q.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
    p.tipoEmissor = q.FieldByName("TIPO_EMISSOR").AsInteger();
    p.imprimeConferencia = q.FieldByName("IMPRIME_DANFE_CONFERENCIA").AsInteger();
    return p;
}

void TF_NFe::Passo(ui::Label* anterior, ui::Label* atual) {
    if (anterior) {
        ui::Font f = anterior->GetFont();
        f.Bold = false;
        anterior->SetFont(f);
    }
    if (atual) {
        ui::Font f = atual->GetFont();
        f.Bold = true;
        atual->SetFont(f);
        atual->SetVisible(true);
    }
    ModuleApplication().ProcessMessages();
}

TF_NFe::Documento TF_NFe::DoTipo(const std::string& tipo) const {
    if (tipo == "F")
        return {Q_NF_Faturamento, Q_NFItem_Faturamento, nullptr, Q_BuscaNotaSaida, "ORVEX_MAT.ARQUIVO_TEXTO_NFE",
                "SEQUENCIAL_NOTA_SAIDA"};
    if (tipo == "A")
        return {Q_NF_Avulsa, Q_NFItem_Avulsa, Q_NF_ReferenciadasAvulsa, Q_BuscaNotaSaida, "ORVEX_MAT.ARQUIVO_TEXTO_NFE",
                "SEQUENCIAL_NOTA_SAIDA"};
    if (tipo == "FE")
        return {Q_NF_FaturamentoEntrada, Q_NFItem_FaturamentoEntrada, nullptr, Q_BuscaNotaEntrada,
                "ORVEX_MAT.ARQUIVO_TEXTO_NFE_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"};
    throw core::Exception(kErroNotas + std::string("\rTipo de documento desconhecido: ") + tipo);
}

void TF_NFe::BuscaSolicitadas(const std::array<int, kMaximoNotas>& notas, int quantidade) {
    solicitadas_.clear();
    LimpaClausulaIn(1);
    for (int i = 0; i < quantidade; ++i) {
        InsereClausulaIn(1, core::Variant(static_cast<int64_t>(notas[static_cast<size_t>(i)])));
        db::Query& q = *doc_.busca;
        q.Close();
        q.ParamByName("CHAVE").SetAsInteger(notas[static_cast<size_t>(i)]);
        q.Open();
        if (q.IsEmpty()) continue;
        solicitadas_.push_back({std::to_string(notas[static_cast<size_t>(i)]), q.FieldByName("NOTA").AsString(),
                                q.FieldByName("SERIE").AsString(), q.FieldByName("DESTINATARIO").AsString()});
    }
}

std::string TF_NFe::Complementar() {
    std::string texto;
    Etapa(kErroComplementar, [&] {
        db::Query& c = *Q_infCpl;
        c.Close();
        c.ParamByName("SEQUENCIAL_NOTA").SetValue(Q_NF->FieldByName("SEQUENCIAL_NOTA").Value());
        c.ParamByName("CODIGO_EMPRESA").SetValue(Q_NF->FieldByName("CODIGO_EMPRESA").Value());
        c.ParamByName("TPNF").SetAsString(tipo_);
        c.Open();
        for (c.First(); !c.Eof(); c.Next()) texto += c.FieldByName("OBSERVACAO").AsString() + " ";
        if (tipo_ != "FE") return;
        db::Query& t = *Q_TotalNFP;
        t.Close();
        for (const char* p : {"SEQUENCIAL_NOTA", "ID_PROPRIEDADE_RURAL", "ID_ORDEM_COMPRA_GADO"})
            t.ParamByName(p).SetValue(Q_NF->FieldByName(p).Value());
        t.Open();
        if (!t.IsEmpty()) texto += t.FieldByName("NFP_VALOR_TOTAL").AsString();
        db::Query& n = *Q_NPR;
        n.Close();
        n.ParamByName("ID_ACERTO").SetValue(Q_NF->FieldByName("ID_ACERTO").Value());
        n.Open();
        if (n.IsEmpty()) return;
        texto += " Desdobramento da(s) NPR(s).:";
        for (n.First(); !n.Eof(); n.Next()) texto += n.FieldByName("PARCELA").AsString();
    });
    return nfe::CortaComplementar(texto);
}

// The notes a manual outgoing note refers to; their observations join its complementary text
// under the heading of the first one's kind.
std::vector<nfe::NotaReferenciada> TF_NFe::Referenciadas(std::string& complementar) {
    std::vector<nfe::NotaReferenciada> r;
    if (!doc_.referencias) return r;
    Etapa(kErroReferenciadas, [&] {
        db::Query& q = *Q_NF_Referenciadas;
        q.Close();
        q.ParamByName("SEQUENCIAL_NOTA").SetValue(Q_NF->FieldByName("SEQUENCIAL_NOTA").Value());
        q.Open();
        if (q.IsEmpty()) return;
        std::string observacoes =
            q.FieldByName("TIPO").AsString() == "D" ? "Saída devolução referente a:" : "Nota Complementar referente a:";
        for (q.First(); !q.Eof(); q.Next()) {
            auto c = [&q](const char* n) { return q.FieldByName(n).AsString(); };
            r.push_back({c("REFNFE"), c("CUF"), c("AAMM"), c("CNPJ"), c("MODELO"), c("SERIE"), c("NNF")});
            observacoes += c("OBSERVACAO");
        }
        complementar = nfe::CortaComplementar(core::text::Trim(core::text::Trim(complementar) + " " +
                                                                core::text::Trim(observacoes)));
    });
    return r;
}

nfe::Titulos TF_NFe::TitulosDaNota(long numero) {
    nfe::Titulos t;
    if (tipo_ != "F" && tipo_ != "A") return t;
    Etapa(kErroTitulos, [&] {
        db::Query& q = *Q_Titulo;
        q.Close();
        q.ParamByName("SEQUENCIAL_NOTA").SetValue(Q_NF->FieldByName("SEQUENCIAL_NOTA").Value());
        q.ParamByName("NFAT").SetAsString(std::to_string(numero));
        q.Open();
        auto c = [&q](const char* n) { return q.FieldByName(n).AsString(); };
        if (!q.IsEmpty()) t.y02 = {c("NFAT"), c("VORIG"), c("VDESC"), c("VLIQ")};
        for (q.First(); !q.Eof(); q.Next()) t.y07.push_back({c("NDUP"), c("DVENC"), c("VDUP")});
    });
    return t;
}

std::string TF_NFe::RegistrosNota(const std::string& tipo, long numero, std::string complementar) {
    std::string saida;
    const nfe::Coluna nota = ColunasDe(*Q_NF);
    nfe::RegistrosCabecalho(saida, nota, tipo, numero, Referenciadas(complementar));
    Etapa(kErroItens, [&] {
        db::Query& i = *Q_NFItem;
        i.Close();
        i.ParamByName("SEQUENCIAL_NOTA").SetValue(Q_NF->FieldByName("SEQUENCIAL_NOTA").Value());
        i.Open();
        const nfe::Coluna item = ColunasDe(i);
        for (i.First(); !i.Eof(); i.Next()) nfe::RegistrosItem(saida, item);
    });
    nfe::RegistrosTotais(saida, nota, tipo, TitulosDaNota(numero), complementar);
    return saida;
}

void TF_NFe::GravaCopia(int chave, const std::string& registros) {
    // No COMMIT in the block: the copies commit with the file, so a failed run leaves none.
    Etapa(kErroCopia, [&] {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        const std::string tabela = doc_.tabelaCopia, coluna = doc_.chaveCopia;
        q.SetSQLText("BEGIN"
                     "  UPDATE " + tabela + " SET NFE = :NFE, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER"
                     "   WHERE " + coluna + " = :CHAVE;"
                     "  IF SQL%ROWCOUNT = 0 THEN"
                     "    INSERT INTO " + tabela + " (" + coluna + ", NFE, DATA_CRIACAO, USUARIO_CRIACAO)"
                     "    VALUES (:CHAVE, :NFE, SYSDATE, USER);"
                     "  END IF;"
                     "END;");
        q.ParamByName("CHAVE").SetAsInteger(chave);
        q.ParamByName("NFE").SetAsString("NOTA FISCAL|1|\r" + registros);
        q.ExecSQL();
    });
}

std::string TF_NFe::GravaArquivo(const Parametros& p, const std::string& texto) {
    std::string sufixo;
    if (tipo_ == "F") sufixo = "(Romaneio_" + romaneio_ + ")";
    const std::string nome = nfe::NomeArquivo(menor_, maior_, RetornaUsuario(), DataServidor(), sufixo);
    std::string pasta = core::text::StringReplaceAll(p.pasta, "\\", "/");
    while (!pasta.empty() && pasta.back() == '/') pasta.pop_back();
    os::TextFile arquivo;
    arquivo.AssignFile(pasta.empty() ? nome : pasta + "/" + nome);
    arquivo.Rewrite();  // a folder that is not there fails here, with the system's text alone
    try {
        arquivo.Write(texto);
        arquivo.CloseFile();
    } catch (const std::exception& e) {
        throw core::Exception(" - Erro ao salvar o arquivo: " + nome + "\rVerifique se o caminho " + p.pasta +
                              " está acessível.\r" + e.what());
    }
    return nome;
}

void TF_NFe::InformaNaoGeradas() {
    std::vector<NotaSolicitada> faltam;
    for (const auto& s : solicitadas_) {
        bool achou = false;
        for (int k : processadas_)
            if (s.chave == std::to_string(k)) {
                achou = true;
                break;
            }
        if (!achou) faltam.push_back(s);
    }
    if (faltam.empty()) return;
    F_NFe_Msg = ui::Create<TF_NFe_Msg>(this);
    LiberaJanela<TF_NFe_Msg> libera{F_NFe_Msg};
    F_NFe_Msg->preencher_grid(faltam, static_cast<int16_t>(faltam.size()));
    F_NFe_Msg->ShowModal();
}

void TF_NFe::gerarNFe(const std::array<int, kMaximoNotas>& notas, int quantidade, int funcaoEmissor,
                      double numeroInicial, const std::string& tipoDocumento) {
    if (quantidade < 1 || quantidade > kMaximoNotas) throw core::Exception("Quantidade de notas inválida!");
    doc_ = DoTipo(tipoDocumento);
    tipo_ = tipoDocumento;
    const Parametros p = LeParametros();
    GaugeProgressao->SetMax(quantidade);
    GaugeProgressao->SetPosition(0);
    lblBuscandoNFs->SetCaption(quantidade < 2 ? "Buscando dados da Nota Fiscal" : "Buscando dados das Notas Fiscais");
    for (ui::Label* l : {lblBuscandoNFs, lblMontandoNFe, lblGravandoNFe}) l->SetVisible(false);
    BuscaSolicitadas(notas, quantidade);
    Q_NF->SetSQL(doc_.nota->SQL());
    Q_NFItem->SetSQL(doc_.item->SQL());
    if (doc_.referencias) Q_NF_Referenciadas->SetSQL(doc_.referencias->SQL());
    Passo(nullptr, lblBuscandoNFs);
    Etapa(kErroNotas, [&] {
        Q_NF->Close();
        Q_NF->Open();
        Q_NF->First();
    });

    processadas_.clear();
    db::Database& base = Q_NF->GetDatabase();
    const bool transacaoPropria = !base.InTransaction();
    if (!Q_NF->IsEmpty()) {
        if (funcaoEmissor == 1) {
            if (F_NFe) F_NFe->SetVisible(true);
            Passo(lblBuscandoNFs, lblMontandoNFe);
        }
        menor_ = 999999999;
        maior_ = 0;
        LimpaClausulaIn(2);
        std::string arquivo;
        if (transacaoPropria && p.tipoEmissor == 2) base.StartTransaction();
        try {
            for (Q_NF->First(); !Q_NF->Eof(); Q_NF->Next()) {
                InsereClausulaIn(2, Q_NF->FieldByName("ID_NOTA_FISCAL").Value());
                if (p.tipoEmissor == 1) continue;
                GaugeProgressao->StepBy(1);
                const int chave = Q_NF->FieldByName("SEQUENCIAL_NOTA").AsInteger();
                processadas_.push_back(chave);
                if (tipo_ == "F") romaneio_ = Texto(*Q_NF, "SEQUENCIAL_ROMANEIO");
                const std::string complementar = Complementar();
                long numero = 0;
                if (tipo_ == "F" && numeroInicial > -1 && p.ambiente == 2) {
                    numero = static_cast<long>(numeroInicial);
                    numeroInicial += 1;
                } else {
                    numero = static_cast<long>(core::text::StrToInt(core::text::Trim(Q_NF->FieldByName("nNF").AsString())));
                }
                if (p.tipoEmissor != 2) continue;
                menor_ = std::min(menor_, numero);
                maior_ = std::max(maior_, numero);
                const std::string registros = RemoveAcentos(RegistrosNota(tipo_, numero, complementar));
                GravaCopia(chave, registros);
                arquivo += registros;
            }
            Passo(lblMontandoNFe, lblGravandoNFe);
            if (p.tipoEmissor == 2) {
                const std::string nome =
                    GravaArquivo(p, "NOTA FISCAL|" + std::to_string(processadas_.size()) + "|\r" + arquivo);
                if (transacaoPropria && base.InTransaction()) base.Commit();
                ui::MessageDlg("Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + p.pasta,
                               ui::MsgDlgType::mtInformation, ui::mbOK);
            }
            Passo(lblGravandoNFe, nullptr);
        } catch (...) {
            if (transacaoPropria && base.InTransaction()) base.Rollback();
            throw;
        }
    }
    if (p.tipoEmissor == 2) InformaNaoGeradas();
    if (F_NFe) F_NFe->Close();
    if (funcaoEmissor == 1 && p.imprimeConferencia == 1) {
        const bool comNotas = Conferencia();
        if (p.tipoEmissor == 1 && comNotas &&
            ui::MessageDlg("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?", ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo) == ui::mrYes)
            os::ShellOpen("http://" + p.ip + ":" + p.porta + "/orvex-nfe/");
    }
    LimpaClausulaIn(2);
}

void ChamaNFe(ui::Component* dono, const std::array<int, TF_NFe::kMaximoNotas>& notas, int quantidade,
              double numeroInicial, const std::string& tipoDocumento) {
    F_NFe = ui::Create<TF_NFe>(dono);
    LiberaJanela<TF_NFe> libera{F_NFe};
    F_NFe->Show();
    F_NFe->gerarNFe(notas, quantidade, 1, numeroInicial, tipoDocumento);
}

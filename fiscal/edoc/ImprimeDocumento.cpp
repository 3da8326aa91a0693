#include "fiscal/edoc/ImprimeDocumento.h"

#include "fiscal/edoc/DocumentoModelo.h"
#include "fiscal/edoc/ImprimeDocumento.form.h"
#include "fiscal/edoc/MesclaModelo.h"
#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/StringList.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/os/Automacao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace imprime_documento {

const char* const kAdvertencia = ".:: Advertência ::.";
const char* const kAviso = ".:: Aviso ::.";
const char* const kTiposTexto[] = {"CARACTER", "NUMÉRICO"};
const char* const kTipoData = "DATA";
const char* const kTipoLista = "LISTA DE VALORES";

// The models the user may use: the model's folder in a group that lists the user.
const char* const kTabelasPermitidas =
    "ORVEX.MODELO_DOCUMENTO MODELO, ORVEX.GRUPO_DOCUMENTO_PASTA PASTA, ORVEX.GRUPO_DOCUMENTO_USUARIO GRUPO";
const char* const kJuncaoPermitida =
    "PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA"
    " AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND GRUPO.USUARIO = TRIM(USER)";
const char* const kParametrosModelo =
    "SELECT /*PRG #7730*/ P.NOME, P.TIPO, P.VALOR_DEFAULT, NVL(P.PARAMETRO_INTERNO,0) PARAMETRO_INTERNO"
    "  FROM ORVEX.MODELO_DOCUMENTO_PARAMETRO P WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO ORDER BY P.ORDEM";
const char* const kComandoPesquisa =
    "SELECT Q.COMANDO_SQL FROM ORVEX.MODELO_DOCUMENTO_QUERY Q, ORVEX.MODELO_DOCUMENTO_PARAMETRO P"
    " WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY"
    "   AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO AND UPPER(P.NOME) = UPPER(:NOME)";

enum class Tipo { Texto, Numero, Data, Lista, Outro };

Tipo TipoDoPainel(const std::string& tipo) {
    const std::string t = core::text::UpperCase(tipo);
    if (t == kTiposTexto[0]) return Tipo::Texto;
    if (t == kTiposTexto[1]) return Tipo::Numero;
    if (t == kTipoData) return Tipo::Data;
    if (t == kTipoLista) return Tipo::Lista;
    return Tipo::Outro;
}

// The binding compares the stored type exactly.
db::FieldType TipoDaConsulta(const std::string& tipo, db::FieldType atual) {
    if (tipo == "Caracter") return db::FieldType::String;
    if (tipo == "Numérico") return db::FieldType::Float;
    if (tipo == "Data") return db::FieldType::DateTime;
    return atual;
}

void Mensagem(const std::string& texto, const char* titulo, unsigned icone) {
    ModuleApplication().MessageBox(texto, titulo, ui::MB_OK | icone);
}

bool LeNumero(const std::string& texto) {
    try {
        (void)core::Variant(core::text::Trim(texto)).AsFloat();
        return !core::text::Trim(texto).empty();
    } catch (const core::Exception&) {
        return false;
    }
}

bool SemDocumentos(const std::vector<edoc::Automacao>& documentos) {
    for (const auto& d : documentos)
        if (d) return false;
    return true;
}

}  // namespace imprime_documento

using namespace imprime_documento;

const ui::HandlerTable& TF_ImprimeDocumento::Handlers() {
    return forms::ImprimeDocumentoHandlers<TF_ImprimeDocumento>(&TF_Print_FormBase::Handlers());
}

TF_ImprimeDocumento::TF_ImprimeDocumento(ui::Component* owner)
    : TF_Print_Form5(owner), mescla_(std::make_unique<edoc::MesclaModelo>(edoc::MesclaModelo::Lado::Modelo)) {
    forms::LoadImprimeDocumento(*this, &Handlers());
    mescla_->AjustaConsulta = [](db::Query& consulta, const std::string&, const std::string&, double modelo) {
        auto parametros = notas::AbreConsulta(kParametrosModelo, {{"ID_MODELO_DOCUMENTO", modelo}});
        for (parametros->First(); !parametros->Eof(); parametros->Next()) {
            try {
                const std::string nome = core::text::UpperCase(parametros->FieldByName("NOME").AsString());
                db::Params& ps = consulta.GetParams();
                for (int i = 0; i < ps.Count(); ++i) {
                    if (core::text::UpperCase(ps[i].Name()) != nome) continue;
                    ps[i].SetDataType(TipoDaConsulta(parametros->FieldByName("TIPO").AsString(), ps[i].DataType()));
                    if (parametros->FieldByName("PARAMETRO_INTERNO").AsFloat() == 0)
                        ps[i].SetValue(parametros->FieldByName("VALOR_DEFAULT").Value());
                    break;
                }
            } catch (...) {
            }
        }
    };
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

void TF_ImprimeDocumento::FormCreate(ui::Component* Sender) { TF_Print_FormBase::FormCreate(Sender); }

void TF_ImprimeDocumento::FormClose(ui::Component*, ui::CloseAction&) {
    mescla_->RemoveConsultasModelo(ModeloDigitado());
    mescla_->FechaAutomacao();
}

double TF_ImprimeDocumento::ModeloDigitado() const { return notas::NumeroOuZero(core::Variant(edtDocumento->Text())); }

// ---- choosing the model

void TF_ImprimeDocumento::btnDocumentoClick(ui::Component*) {
    if (edtDocumento->CanFocus()) edtDocumento->SetFocus();
    const core::Variant escolha = notas::Pesquisa(
        this,
        std::string("SELECT MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\" FROM ") +
            kTabelasPermitidas + " WHERE " + kJuncaoPermitida,
        1, 1, 2, true);
    if (escolha.IsNull()) return;
    edtDocumento->SetText(escolha.AsString());
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(ui::Component*) { NovoDocumento.clear(); }
void TF_ImprimeDocumento::edtDocumentoChange(ui::Component*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_TAB || Key == ui::VK_RETURN) edtDocumentoExit(Sender);
}

void TF_ImprimeDocumento::edtDocumentoExit(ui::Component*) {
    NovoDocumento = edtDocumento->Text();
    if (NovoDocumento == AntigoDocumento) return;
    mescla_->RemoveConsultasModelo(notas::NumeroOuZero(core::Variant(AntigoDocumento)));
    mescla_->FechaAutomacao();
    AntigoDocumento = NovoDocumento;
    LimpaParametros();
    const std::string id = core::text::Trim(edtDocumento->Text());
    if (id.empty()) return;
    const core::Variant descricao =
        RetornaCampo(kTabelasPermitidas, "MODELO.DESCRICAO", "MODELO.ID_MODELO_DOCUMENTO", kJuncaoPermitida, id);
    if (descricao.IsNull()) {
        ui::MessageDlg("Atenção! Documento não localizado. Por favor verifique.", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    lblDocumento->SetCaption(descricao.AsString());
    MontaParametros(notas::NumeroOuZero(core::Variant(id)));
}

void TF_ImprimeDocumento::gbParametrosEnter(ui::Component*) {
    if (ActiveControl() == gbParametros) SelectNext(gbParametros, true, true);
}

// ---- the parameter panel

void TF_ImprimeDocumento::LimpaParametros() {
    while (gbParametros->ComponentCount() > 0) gbParametros->Components(gbParametros->ComponentCount() - 1)->Free();
    gbParametros->SetHeight(25);
    SetHeight(145);
}

void TF_ImprimeDocumento::MontaParametros(double modelo) {
    qryParametros->Close();
    qryParametros->ParamByName("ID_MODELO_DOCUMENTO").SetValue(modelo);
    qryParametros->Open();
    if (qryParametros->IsEmpty()) return;
    auto cresce = [this](int quanto) {
        gbParametros->SetHeight(gbParametros->Height() + quanto);
        if (AlturaTela - 70 >= Height() + quanto) SetHeight(Height() + quanto);
    };
    int t = 0;
    for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) {
        const std::string nome = qryParametros->FieldByName("NOME").AsString();
        const int ordem = static_cast<int>(qryParametros->FieldByName("ORDEM").AsFloat());
        const int tamanho = static_cast<int>(qryParametros->FieldByName("TAMANHO").AsFloat());
        const Tipo tipo = TipoDoPainel(qryParametros->FieldByName("TIPO").AsString());
        cresce(25);

        auto* legenda = ui::Create<ui::Label>(gbParametros);
        legenda->SetName("lbl" + nome);
        legenda->SetParent(gbParametros);
        legenda->SetCaption(qryParametros->FieldByName("LABEL").AsString());
        legenda->SetAlignment(ui::Alignment::taRightJustify);
        legenda->SetLeft(2);
        legenda->SetTop(t + 28);
        legenda->SetWidth(100);

        ui::CustomEdit* entrada = nullptr;
        if (tipo == Tipo::Texto || tipo == Tipo::Numero) {
            auto* caixa = ui::Create<ui::Edit>(gbParametros);
            caixa->SetText(qryParametros->FieldByName("VALOR_DEFAULT").AsString());
            entrada = caixa;
        } else if (tipo == Tipo::Data) {
            auto* data = ui::Create<ui::DateEdit>(gbParametros);
            data->SetDate(core::Clock::Today());
            entrada = data;
        } else if (tipo == Tipo::Lista) {
            auto* lista = ui::Create<ui::Memo>(gbParametros);
            lista->SetScrollBars(ui::ScrollStyle::ssVertical);
            lista->SetHint("Pressione Ctrl+ENTER para adicionar itens");
            lista->SetShowHint(true);
            lista->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { TeclaPesquisaLista(s, k, sh); };
            entrada = lista;
        }
        if (entrada) {
            entrada->SetName(nome);
            entrada->SetParent(gbParametros);
            entrada->SetTag(ordem);
            entrada->SetLeft(104);
            entrada->SetTop(t + 25);
            entrada->SetWidth(tamanho);
            if (tipo == Tipo::Lista) entrada->SetHeight(50);
        }
        if (tipo == Tipo::Lista) cresce(28);
        const int r = entrada ? 104 + tamanho : 104;
        const int topoLinha = tipo == Tipo::Lista ? t + 50 : t + 25;

        if (qryParametros->FieldByName("PESQUISA_DESCRICAO").AsFloat() == 1) {
            auto* botao = ui::Create<ui::SpeedButton>(gbParametros);
            botao->SetName("psq" + nome);
            botao->SetParent(gbParametros);
            botao->SetTag(ordem);
            botao->SetFlat(true);
            botao->SetGlyph(ui::ButtonGlyph::glSearch);
            botao->SetLeft(r + 2);
            botao->SetTop(topoLinha);
            if (tipo == Tipo::Lista) {
                botao->OnClick = [this](ui::Component* s) { PesquisaListaValores(s); };
            } else {
                auto* descricao = ui::Create<ui::Label>(gbParametros);
                descricao->SetName("lblPsq" + nome);
                descricao->SetParent(gbParametros);
                descricao->SetTag(ordem);
                descricao->SetCaption("");
                descricao->GetFont().Bold = true;
                descricao->GetFont().FontColor = ui::clNavy;
                descricao->SetLeft(r + 27);
                descricao->SetTop(topoLinha + 3);
                botao->OnClick = [this](ui::Component* s) { PesquisaParametro(s); };
                // a date box gets its own handlers too
                if (entrada) {
                    entrada->OnExit = [this](ui::Component* s) { ExibeDescricaoParametro(s); };
                    entrada->OnKeyDown = [this](ui::Component* s, ui::Word& k, ui::ShiftState sh) { TeclaPesquisa(s, k, sh); };
                }
            }
        }
        t += tipo == Tipo::Lista ? 50 : 25;
    }
}

void TF_ImprimeDocumento::TeclaPesquisa(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    if (auto* botao = gbParametros->Find<ui::SpeedButton>("psq" + Sender->Name())) botao->Click();
}

void TF_ImprimeDocumento::TeclaPesquisaLista(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift) {
    TeclaPesquisa(Sender, Key, Shift);
}

std::string TF_ImprimeDocumento::ComandoPesquisa(double modelo, const std::string& parametro) {
    return notas::Consulta(kComandoPesquisa, {{"ID_MODELO_DOCUMENTO", modelo}, {"NOME", parametro}}).AsString();
}

namespace imprime_documento {

// The panel's values by control name, bound to the ":NAME" markers of a lookup; a numeric
// parameter that does not read as a number stops the lookup, naming it.
std::vector<std::pair<std::string, core::Variant>> ValoresDoPainel(ui::GroupBox& painel, db::Query& tipos) {
    std::vector<std::pair<std::string, core::Variant>> valores;
    for (ui::Component* c : painel.OwnedComponents()) {
        if (auto* data = dynamic_cast<ui::DateEdit*>(c)) {
            valores.emplace_back(c->Name(), core::Variant(data->Date()));
        } else if (auto* lista = dynamic_cast<ui::Memo*>(c)) {
            const core::StringList linhas = lista->Lines();
            valores.emplace_back(c->Name(), linhas.Count() > 0 ? core::Variant(linhas[0]) : core::Variant(std::string()));
        } else if (auto* caixa = dynamic_cast<ui::Edit*>(c)) {
            bool numerico = false;
            if (tipos.Active() && tipos.Locate("NOME", core::Variant(c->Name())))
                numerico = TipoDoPainel(tipos.FieldByName("TIPO").AsString()) == Tipo::Numero;
            if (numerico && !LeNumero(caixa->Text())) {
                ui::MessageDlg("Atenção! O parâmetro " + c->Name() + " deve ser numérico. Por favor verifique.",
                               ui::MsgDlgType::mtWarning, ui::mbOK);
                throw core::Abort();
            }
            valores.emplace_back(c->Name(), core::Variant(caixa->Text()));
        }
    }
    return valores;
}

// The lookup over sql with the panel's values bound; Null when the person gives up.
core::Variant PesquisaVinculada(ui::Component* dono, const std::string& sql,
                                std::vector<std::pair<std::string, core::Variant>> valores, int campo, int operador) {
    ui::Owned<TF_PesquisaGlobal5> pesquisa(ui::Create<TF_PesquisaGlobal5>(dono));
    pesquisa->ValoresVinculados = std::move(valores);
    return pesquisa->Open(sql, 1, campo, operador, pgWordSearch, "");
}

}  // namespace imprime_documento

void TF_ImprimeDocumento::PesquisaParametro(ui::Component* Sender) {
    const std::string nome = Sender->Name().substr(3);
    const std::string sql = ComandoPesquisa(ModeloDigitado(), nome);
    const core::Variant escolha = PesquisaVinculada(this, sql, ValoresDoPainel(*gbParametros, *qryParametros), 1, 2);
    auto* controle = gbParametros->Find<ui::CustomEdit>(nome);
    if (!controle) return;
    if (!escolha.IsNull()) {
        controle->SetText(escolha.AsString());
        if (controle->OnExit) controle->OnExit(controle);
    }
    if (controle->CanFocus()) controle->SetFocus();
}

void TF_ImprimeDocumento::PesquisaListaValores(ui::Component* Sender) {
    const std::string nome = Sender->Name().substr(3);
    const std::string sql = ComandoPesquisa(ModeloDigitado(), nome);
    auto valores = ValoresDoPainel(*gbParametros, *qryParametros);
    for (ui::Component* c : gbParametros->OwnedComponents())
        if (auto* lista = dynamic_cast<ui::Memo*>(c)) {
            LimpaClausulaIn(static_cast<int>(lista->Tag()));
            const core::StringList linhas = lista->Lines();
            for (int i = 0; i < linhas.Count(); ++i) InsereClausulaIn(static_cast<int>(lista->Tag()), core::Variant(linhas[i]));
        }
    const core::Variant escolha = PesquisaVinculada(this, sql, std::move(valores), 2, 3);
    auto* lista = gbParametros->Find<ui::Memo>(nome);
    if (!lista) return;
    if (!escolha.IsNull()) lista->AddLine(escolha.AsString());
    if (lista->CanFocus()) lista->SetFocus();
}

void TF_ImprimeDocumento::ExibeDescricaoParametro(ui::Component* Sender) {
    auto* controle = dynamic_cast<ui::Control*>(Sender);
    auto* rotulo = gbParametros->Find<ui::Label>("lblPsq" + Sender->Name());
    if (!controle || !rotulo) return;
    const std::string texto = controle->Text();
    if (texto.empty()) {
        rotulo->SetCaption("");
        return;
    }
    const std::string sql = ComandoPesquisa(ModeloDigitado(), Sender->Name());
    auto valores = ValoresDoPainel(*gbParametros, *qryParametros);
    db::Query colunas;
    colunas.SetDatabaseName("Data_Base");
    colunas.SQL().SetText(sql);
    for (const auto& [n, v] : valores)
        if (db::Param* p = colunas.GetParams().FindParam(n)) p->SetValue(v);
    colunas.Open();
    const std::string primeira = colunas.Fields(0).FieldName();
    colunas.Close();
    db::Query descricao;
    descricao.SetDatabaseName("Data_Base");
    descricao.SQL().SetText("SELECT * FROM (" + sql + ") WHERE TO_CHAR(\"" + primeira + "\") = :VALOR_PESQUISA_DESCRICAO");
    for (const auto& [n, v] : valores)
        if (db::Param* p = descricao.GetParams().FindParam(n)) p->SetValue(v);
    descricao.ParamByName("VALOR_PESQUISA_DESCRICAO").SetAsString(texto);
    descricao.Open();
    rotulo->SetCaption(descricao.IsEmpty() || descricao.FieldCount() < 2 ? "" : descricao.Fields(1).AsString());
}

void TF_ImprimeDocumento::AtribuiParametros(const std::string&, double) {
    for (db::Query* q : mescla_->Consultas()) {
        q->Close();
        db::Params& ps = q->GetParams();
        for (int i = 0; i < ps.Count(); ++i) {
            ui::Component* c = gbParametros->FindComponent(ps[i].Name());
            if (!c) continue;
            if (auto* data = dynamic_cast<ui::DateEdit*>(c); data && ps[i].DataType() == db::FieldType::DateTime)
                ps[i].SetValue(core::Variant(data->Date()));
            else if (auto* controle = dynamic_cast<ui::Control*>(c))
                ps[i].SetValue(core::Variant(controle->Text()));
        }
    }
    for (ui::Component* c : gbParametros->OwnedComponents())
        if (auto* lista = dynamic_cast<ui::Memo*>(c)) {
            LimpaClausulaIn(static_cast<int>(lista->Tag()));
            const core::StringList linhas = lista->Lines();
            for (int i = 0; i < linhas.Count(); ++i) InsereClausulaIn(static_cast<int>(lista->Tag()), core::Variant(linhas[i]));
        }
}

// ---- the run

void TF_ImprimeDocumento::B_VisualizaClick(ui::Component* Sender) { Executa(Sender, Sender == B_Imprime); }

void TF_ImprimeDocumento::Executa(ui::Component* Sender, bool imprime) {
    if (core::text::Trim(edtDocumento->Text()).empty()) {
        Mensagem("Informe um modelo antes !!!", kAdvertencia, ui::MB_ICONWARNING);
        return;
    }
    const double modelo = ModeloDigitado();
    std::string tipo;
    try {
        Q_Reports->Close();
        Q_Reports->ParamByName("ID_MODELO_DOCUMENTO").SetValue(modelo);
        Q_Reports->Open();
        if (Q_Reports->IsEmpty()) throw core::Exception("sem modelo");
        tipo = Q_Reports->FieldByName("TIPO").AsString();
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        Mensagem("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", kAdvertencia, ui::MB_ICONERROR);
    }
    if (!imprime) {
        if (tipo != "R") VisualizaModelo(Sender, modelo);
        else VisualizaRelatorio(modelo);
    } else {
        if (tipo != "R") ImprimeModelo(Sender, modelo);
        else ImprimeRelatorio(modelo);
    }
    mescla_->RemoveConsultasModelo(modelo);
}

namespace {

// The word processor installed, or "" after the message that there is none.
std::string ProcessadorInstalado() {
    const std::string software = edoc::MesclaModelo::VerificaSoftware();
    if (software != edoc::kSoftwareNenhum) return software;
    Mensagem("Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do "
             "Microsoft Office ou OpenOffice",
             kAdvertencia, ui::MB_ICONERROR);
    return "";
}

}  // namespace

void TF_ImprimeDocumento::VisualizaModelo(ui::Component* Sender, double modelo) {
    const std::string software = ProcessadorInstalado();
    if (software.empty()) return;
    if (software == edoc::kSoftwareWord) VisualizaWord(Sender, modelo);
    else VisualizaOpenOffice(Sender, modelo);
    Mensagem("Processo Concluído!", kAviso, ui::MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::ImprimeModelo(ui::Component* Sender, double modelo) {
    const std::string software = ProcessadorInstalado();
    if (software.empty()) return;
    if (software == edoc::kSoftwareWord) ImprimeWord(Sender, modelo);
    else ImprimeOpenOffice(Sender, modelo);
    mescla_->FechaAutomacao();
}

void TF_ImprimeDocumento::Visualiza(ui::Component* Sender, double modelo, const std::string& software) {
    const bool word = software == edoc::kSoftwareWord;
    if (word ? !mescla_->IniciaWord() : !mescla_->IniciaOpenOffice()) return;
    try {
        mescla_->RemoveConsultasModelo(modelo);
        mescla_->CriaConsultasModelo("D", modelo);
        AtribuiParametros("D", modelo);
        const std::string caminho =
            mescla_->EscreveModelo(Q_Reports->FieldByName("NOME_ARQUIVO").AsString(), Q_Reports->FieldByName("MODELO").AsString());
        mescla_->MesclaDocumentos(caminho, software, Sender == B_Imprime, modelo);
        if (word) mescla_->MSWord->Set("Visible", Sender == B_Visualiza);
    } catch (const core::Abort&) {
        throw;
    } catch (...) {
        Mensagem(std::string(word ? "Não foi possível acessar o modelo do Microsoft Word."
                                  : "Não foi possível acessar o modelo do OpenOffice.") +
                     "\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!",
                 kAdvertencia, ui::MB_ICONWARNING);
    }
}

void TF_ImprimeDocumento::VisualizaWord(ui::Component* Sender, double modelo) { Visualiza(Sender, modelo, edoc::kSoftwareWord); }

void TF_ImprimeDocumento::VisualizaOpenOffice(ui::Component* Sender, double modelo) {
    Visualiza(Sender, modelo, edoc::kSoftwareOpenOffice);
}

void TF_ImprimeDocumento::ImprimeWord(ui::Component* Sender, double modelo) {
    VisualizaWord(Sender, modelo);
    if (SemDocumentos(mescla_->DocWord) || !PrintDialog1->Execute()) return;
    mescla_->ImprimeDocumentosWord(PrintDialog1->PrinterName(), PrintDialog1->Copies(), 0,
                                   static_cast<int>(mescla_->DocWord.size()) - 1);
    Mensagem("Processo Concluído!", kAviso, ui::MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::ImprimeOpenOffice(ui::Component* Sender, double modelo) {
    VisualizaOpenOffice(Sender, modelo);
    if (SemDocumentos(mescla_->DocOpenOffice) || !PrintDialog1->Execute()) return;
    mescla_->ImprimeDocumentosOpenOffice(PrintDialog1->PrinterName(), std::max(PrintDialog1->Copies(), 1));
    Mensagem("Processo Concluído!", kAviso, ui::MB_ICONINFORMATION);
}

// The report-type model's template is named by its description; the parameters go in after it.
void TF_ImprimeDocumento::PreparaRelatorio(double modelo) {
    mescla_->RemoveConsultasModelo(modelo);
    mescla_->CriaConsultasModelo("R", modelo);
    AtribuiParametros("R", modelo);
    mescla_->NovoRelatorioModelo(Q_Reports->FieldByName("DESCRICAO").AsString(), Q_Reports->FieldByName("MODELO").AsString());
}

void TF_ImprimeDocumento::VisualizaRelatorio(double modelo) {
    PreparaRelatorio(modelo);
    mescla_->MostraRelatorio(this);
}

void TF_ImprimeDocumento::ImprimeRelatorio(double modelo) {
    PreparaRelatorio(modelo);
    mescla_->ImprimeRelatorioAtual();
}

// ---- unseen

void TF_ImprimeDocumento::PreencheSemTela(double ID, const Parametros& Params) {
    edtDocumento->SetText(core::text::FloatToStr(ID));
    edtDocumentoExit(edtDocumento);
    for (const auto& [nome, valor] : Params) {
        ui::Component* c = gbParametros->FindComponent(nome);
        if (auto* data = dynamic_cast<ui::DateEdit*>(c)) data->SetDate(core::Variant(valor).AsDateTime());
        else if (auto* controle = dynamic_cast<ui::Control*>(c)) controle->SetText(valor);
    }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const Parametros& Params, ui::Component* Sender) {
    PreencheSemTela(ID, Params);
    Executa(Sender, false);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const Parametros& Params, ui::Component* Sender) {
    PreencheSemTela(ID, Params);
    Executa(Sender, true);
}

// ---- the manager's commitment term

namespace imprime_documento {

class ImpressaoDoModulo : public edoc::ImpressaoDocumentoModelo {
public:
    void VisualizarDocumento(ui::Component*, double idDocumento,
                             const std::vector<std::pair<std::string, std::string>>& parametros) override {
        ui::Owned<TF_ImprimeDocumento> janela(ui::Create<TF_ImprimeDocumento>(&ModuleApplication()));
        janela->ImprimeDocumentoSemTela(idDocumento, parametros, janela->B_Visualiza);
    }
};

}  // namespace imprime_documento

edoc::ImpressaoDocumentoModelo& ImpressaoDocumentoModeloDoModulo() {
    static imprime_documento::ImpressaoDoModulo impressao;
    return impressao;
}

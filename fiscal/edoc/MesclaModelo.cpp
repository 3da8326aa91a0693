#include "fiscal/edoc/MesclaModelo.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "framework/Consultas.h"
#include "framework/EstadoModulo.h"
#include "framework/Instalacao.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Automacao.h"
#include "platform/os/Os.h"
#include "platform/print/PrintQueue.h"
#include "platform/print/Report.h"
#include "platform/print/ReportTemplate.h"
#include "platform/ui/Application.h"

namespace edoc {

const char* const kSoftwareWord = "WORD";
const char* const kSoftwareOpenOffice = "OPENOFFICE";
const char* const kSoftwareNenhum = "NENHUM";

namespace mescla_modelo {

const char* const kAdvertencia = ".:: Advertência ::.";

// The model's data queries, top-level ones first.
const char* const kConsultasModelo =
    "SELECT /*PRG #7730*/ Q.NOME, Q.COMANDO_SQL, M.NOME NOME_MASTER"
    "  FROM ORVEX.MODELO_DOCUMENTO_QUERY Q, ORVEX.MODELO_DOCUMENTO_QUERY M"
    " WHERE M.ID_MODELO_DOCUMENTO_QUERY (+) = Q.ID_QUERY_MASTER"
    "   AND Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"
    "   AND NVL(Q.PESQUISA,0) = 0"
    " ORDER BY NVL(Q.ID_QUERY_MASTER,0), Q.ID_MODELO_DOCUMENTO_QUERY";
const char* const kConsultasPrincipais =
    "SELECT /*PRG #7730*/ Q.NOME FROM ORVEX.MODELO_DOCUMENTO_QUERY Q"
    " WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"
    "   AND NVL(Q.PESQUISA,0) = 0 AND NVL(Q.ID_QUERY_MASTER,0) = 0"
    " ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY";

std::string Maiusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void Aviso(const std::string& texto) {
    ModuleApplication().MessageBox(texto, kAdvertencia, ui::MB_OK | ui::MB_ICONWARNING);
}

// The text of a flat document as a reader sees it: tags dropped (a placeholder split over runs
// joins again), the entities read.
std::string TextoVisivel(const std::string& xml) {
    std::string texto;
    texto.reserve(xml.size());
    bool dentro = false;
    for (char c : xml) {
        if (c == '<') dentro = true;
        else if (c == '>' && dentro) dentro = false;
        else if (!dentro) texto += c;
    }
    texto = SubstituiTexto(texto, "&lt;", "<");
    texto = SubstituiTexto(texto, "&gt;", ">");
    texto = SubstituiTexto(texto, "&quot;", "\"");
    texto = SubstituiTexto(texto, "&apos;", "'");
    return SubstituiTexto(texto, "&amp;", "&");
}

std::string UltimoComponente(const std::string& nome) {
    const auto barra = nome.find_last_of("/\\");
    std::string r = barra == std::string::npos ? nome : nome.substr(barra + 1);
    if (r == "." || r == "..") r.clear();
    return r;
}

}  // namespace mescla_modelo

using namespace mescla_modelo;

struct MesclaModelo::ConsultaDoModelo {
    std::string nome;
    std::string master;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::DataSource> fonte;
    bool pipeline = false;  // mode "R"
};

MesclaModelo::MesclaModelo(Lado lado) : EsperaMaximaSegundos(Instalacao().esperaFilaImpressao), lado_(lado) {
    DiretorioTemp = os::TempFolder();
    if (DiretorioTemp.empty()) DiretorioTemp = "/tmp/";
    if (DiretorioTemp.back() != '/') DiretorioTemp += '/';
}

// Dropping the automation fields leaves Word and the documents it shows to the person.
MesclaModelo::~MesclaModelo() {
    CurrentReport.reset();
    // details before their masters
    while (!consultas_.empty()) consultas_.pop_back();
}

std::string MesclaModelo::Prefixo() const { return lado_ == Lado::Documentos ? "RBspd_" : "RBqry_"; }

std::string MesclaModelo::VerificaSoftware() {
    std::string software = kSoftwareNenhum;
    try {
        Automacao word = os::CreateOleObject("Word.Application");
        if (word) {
            word->Call("Quit");
            return kSoftwareWord;
        }
    } catch (...) {
        try {
            Automacao office = os::CreateOleObject("com.sun.star.ServiceManager");
            if (office) software = kSoftwareOpenOffice;
        } catch (...) {
        }
    }
    return software;
}

bool MesclaModelo::IniciaWord() {
    FechaAutomacao();
    try {
        MSWord = os::CreateOleObject("Word.Application");
        MSWord->Set("Visible", false);
        DocsWord = MSWord->CallObject("Documents");
        return true;
    } catch (...) {
        MSWord.reset();
        DocsWord.reset();
        Aviso("Não foi possível iniciar o Microsoft Word.\r\nVerifique se este software está instalado!");
        return false;
    }
}

bool MesclaModelo::IniciaOpenOffice() {
    FechaAutomacao();
    try {
        OpenOffice = os::CreateOleObject("com.sun.star.ServiceManager");
        OpenDesktop = OpenOffice->CallObject("createInstance", {"com.sun.star.frame.Desktop"});
        return true;
    } catch (...) {
        OpenOffice.reset();
        OpenDesktop.reset();
        Aviso("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!");
        return false;
    }
}

void MesclaModelo::FechaAutomacao() {
    if (MSWord) {
        try {
            MSWord->Call("Quit", {false});
        } catch (...) {
        }
    }
    MSWord.reset();
    DocsWord.reset();
    DocWord.clear();
    for (auto& documento : DocOpenOffice) {
        try {
            if (documento) documento->Call("Dispose");
        } catch (...) {
        }
        documento.reset();
    }
    DocOpenOffice.clear();
    OpenDesktop.reset();
    OpenOffice.reset();
}

void MesclaModelo::CriaConsultasModelo(const std::string& modo, double modelo) {
    auto lista = notas::AbreConsulta(kConsultasModelo, {{"ID_MODELO_DOCUMENTO", modelo}});
    for (lista->First(); !lista->Eof(); lista->Next()) {
        auto c = std::make_unique<ConsultaDoModelo>();
        c->nome = lista->FieldByName("NOME").AsString();
        c->master = lista->FieldByName("NOME_MASTER").AsString();
        c->query = std::make_unique<db::Query>();
        c->query->SetName(Prefixo() + c->nome);
        c->query->SetDatabaseName("Data_Base");
        c->query->SQL().SetText(lista->FieldByName("COMANDO_SQL").AsString());
        db::Query& q = *c->query;
        ConsultaDoModelo& feita = *c;
        consultas_.push_back(std::move(c));
        if (AjustaConsulta) AjustaConsulta(q, feita.nome, feita.master, modelo);
        feita.fonte = std::make_unique<db::DataSource>(&q);
        feita.fonte->SetName("RBds_" + feita.nome);
        feita.pipeline = modo == "R";
    }
}

void MesclaModelo::RemoveConsultasModelo(double) {
    // The set is the one model's; every build is preceded by a removal. The report bound to
    // its pipelines goes with it.
    CurrentReport.reset();
    while (!consultas_.empty()) {
        try {
            if (consultas_.back()->query->Active()) consultas_.back()->query->Close();
        } catch (...) {
        }
        consultas_.pop_back();
    }
}

db::Query* MesclaModelo::Consulta(const std::string& nome) const {
    const std::string procurado = Maiusculas(nome);
    for (const auto& c : consultas_)
        if (Maiusculas(c->nome) == procurado) return c->query.get();
    return nullptr;
}

db::DataSource* MesclaModelo::Fonte(const std::string& nome) const {
    const std::string procurado = Maiusculas(nome);
    for (const auto& c : consultas_)
        if (Maiusculas(c->nome) == procurado) return c->fonte.get();
    return nullptr;
}

std::vector<db::Query*> MesclaModelo::Consultas() const {
    std::vector<db::Query*> r;
    for (const auto& c : consultas_) r.push_back(c->query.get());
    return r;
}

std::string MesclaModelo::EscreveModelo(const std::string& nomeArquivo, const std::string& conteudo) {
    const std::string nome = UltimoComponente(nomeArquivo);
    if (nome.empty()) throw core::Exception("Modelo sem nome de arquivo");
    const std::string caminho = DiretorioTemp + nome;
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    if (!arquivo) throw core::Exception("Não foi possível gravar o arquivo " + caminho);
    arquivo << conteudo;
    if (!arquivo.flush()) throw core::Exception("Não foi possível gravar o arquivo " + caminho);
    return caminho;
}

std::string MesclaModelo::UrlOpenOffice(const std::string& caminho) {
    std::string barras = SubstituiTexto(caminho, "\\", "/");
    return barras.rfind('/', 0) == 0 ? "file://" + barras : "file:///" + barras;
}

void MesclaModelo::AbreDocumentoWord(const std::string& caminho, int slot) {
    if (slot < 0) return;
    if (static_cast<size_t>(slot) >= DocWord.size()) DocWord.resize(static_cast<size_t>(slot) + 1);
    // the print window saves the previous slot's document; the CT-e window, whose documents of
    // one CT-e share a slot, the one the slot holds
    const int anterior = lado_ == Lado::Modelo ? slot - 1 : (cont >= 2 ? slot : -1);
    if (anterior >= 0 && DocWord[static_cast<size_t>(anterior)]) {
        // frees the template so that Word opens it again as a new document
        try {
            DocWord[static_cast<size_t>(anterior)]->Call("SaveAs", {caminho + std::to_string(anterior) + ".doc"});
        } catch (...) {
        }
    }
    DocWord[static_cast<size_t>(slot)] = DocsWord->CallObject("Open", {caminho});
}

void MesclaModelo::AbreDocumentoOpenOffice(const std::string& caminho, int slot, bool oculto) {
    if (slot < 0) return;
    if (static_cast<size_t>(slot) >= DocOpenOffice.size()) DocOpenOffice.resize(static_cast<size_t>(slot) + 1);
    os::ObjectArray propriedades;
    if (oculto) {
        Automacao p = OpenOffice->CallObject("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
        p->Set("Name", "Hidden");
        p->Set("Value", true);
        propriedades.push_back(p);
    }
    DocOpenOffice[static_cast<size_t>(slot)] =
        OpenDesktop->CallObjectWithObjects("LoadComponentFromURL", {UrlOpenOffice(caminho), "_blank", 0}, propriedades);
}

std::string MarcadorCampo(const std::string& campo) { return "<<" + Maiusculas(campo) + ">>"; }

int OcorrenciasMarcador(const std::string& texto, const std::string& marcador) {
    if (marcador.empty()) return 0;
    const std::string t = Maiusculas(texto), m = Maiusculas(marcador);
    int n = 0;
    for (size_t p = t.find(m); p != std::string::npos; p = t.find(m, p + m.size())) ++n;
    return n;
}

std::string MesclaModelo::TextoCampo(db::Query& consulta, int campo) {
    db::Field& f = consulta.Fields(campo);
    if (f.IsNull()) return "";
    const auto& fs = ModuleApplication().GetFormatSettings();
    switch (f.DataType()) {
        case db::FieldType::Smallint:
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return core::text::FloatToStr(f.AsFloat(), fs);
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            const core::DateTime d = f.AsDateTime();
            const bool meiaNoite = d.Value() == std::floor(d.Value());
            return core::text::FormatDateTime(meiaNoite ? "dd/mm/yyyy" : "dd/mm/yyyy hh:nn:ss", d, fs);
        }
        default:
            return f.AsString();
    }
}

// A value that holds its own placeholder would be found again after each replacement: no more
// replacements than the placeholder had in the template.
void MesclaModelo::MesclaWord(const Automacao& documento, db::Query& consulta) {
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        const std::string marcador = MarcadorCampo(consulta.Fields(i).FieldName());
        const int limite = OcorrenciasMarcador(modeloAtual_, marcador);
        const std::string valor = TextoCampo(consulta, i);
        for (int feitas = 0; feitas < limite; ++feitas) {
            Automacao busca = documento->Object("Content")->Object("Find");
            const core::Variant achou =
                busca->CallNamed("Execute", {}, {{"FindText", marcador}, {"ReplaceWith", valor}});
            if (achou.IsNull() || !achou.AsBoolean()) break;
        }
    }
}

void MesclaModelo::MesclaOpenOffice(const Automacao& documento, db::Query& consulta) {
    Automacao descritor = documento->CallObject("createReplaceDescriptor");
    descritor->Set("SearchWords", false);
    descritor->Set("SearchCaseSensitive", false);
    descritor->Set("SearchRegularExpression", false);
    for (int i = 0; i < consulta.FieldCount(); ++i) {
        descritor->Set("SearchString", MarcadorCampo(consulta.Fields(i).FieldName()));
        descritor->Set("ReplaceString", TextoCampo(consulta, i));
        // one replace-all: its answer is a count, never -1
        documento->CallWithObjects("replaceAll", {}, {descritor});
    }
}

void MesclaModelo::MesclaDocumentos(const std::string& caminho, const std::string& software, bool oculto,
                                    double modelo) {
    const bool word = software == kSoftwareWord;
    std::ifstream lido(caminho, std::ios::binary);
    modeloAtual_.assign(std::istreambuf_iterator<char>(lido), std::istreambuf_iterator<char>());
    modeloAtual_ = TextoVisivel(modeloAtual_);
    auto abre = [&](int slot) {
        if (word) AbreDocumentoWord(caminho, slot);
        else AbreDocumentoOpenOffice(caminho, slot, oculto);
    };
    auto documento = [&](int slot) { return word ? DocWord[static_cast<size_t>(slot)] : DocOpenOffice[static_cast<size_t>(slot)]; };
    auto novoArranjo = [&](int slots) {
        (word ? DocWord : DocOpenOffice).assign(static_cast<size_t>(std::max(slots, 0)), nullptr);
    };

    auto principais = notas::AbreConsulta(kConsultasPrincipais, {{"ID_MODELO_DOCUMENTO", modelo}});
    bool algumaPrincipal = false;
    int contador = 0;
    for (principais->First(); !principais->Eof(); principais->Next()) {
        db::Query* q = Consulta(principais->FieldByName("NOME").AsString());
        if (!q) continue;
        algumaPrincipal = true;
        if (lado_ == Lado::Documentos) {
            q->Close();
            q->Open();
        } else if (!q->Active()) {
            q->Open();
        }
        q->First();
        if (lado_ == Lado::Documentos) {
            novoArranjo(cont);
            for (; !q->Eof(); q->Next()) {
                abre(cont - 1);
                if (word) MesclaWord(documento(cont - 1), *q);
                else MesclaOpenOffice(documento(cont - 1), *q);
            }
        } else {
            novoArranjo(q->RecordCount());
            for (; !q->Eof(); q->Next(), ++contador) {
                abre(contador);
                if (word) MesclaWord(documento(contador), *q);
                else MesclaOpenOffice(documento(contador), *q);
            }
        }
    }
    if (!algumaPrincipal && lado_ == Lado::Modelo) {
        novoArranjo(1);
        abre(0);
    }
}

void MesclaModelo::ImprimeDocumentosWord(const std::string& impressora, int copias, int primeiro, int ultimo) {
    MSWord->Set("ActivePrinter", impressora);
    for (int i = std::max(primeiro, 0); i <= ultimo && i < static_cast<int>(DocWord.size()); ++i) {
        try {
            Automacao documento = DocWord[static_cast<size_t>(i)];
            if (!documento) continue;
            documento->CallNamed("PrintOut", {true}, {{"Copies", copias}});
            EsperaFila();
            documento->Call("Close", {true});
            DocWord[static_cast<size_t>(i)].reset();
        } catch (...) {
        }
    }
}

void MesclaModelo::ImprimeDocumentosOpenOffice(const std::string& impressora, int copias) {
    Automacao nome = OpenOffice->CallObject("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
    nome->Set("Name", "Name");
    nome->Set("Value", impressora);
    Automacao quantidade = OpenOffice->CallObject("Bridge_GetStruct", {"com.sun.star.beans.PropertyValue"});
    quantidade->Set("Name", "CopyCount");
    quantidade->Set("Value", std::max(copias, 1));
    for (auto& documento : DocOpenOffice) {
        try {
            if (!documento) throw core::Exception("slot vazio");
            documento->CallWithObjects("setPrinter", {}, {nome});
            documento->CallWithObjects("print", {}, {quantidade});
            EsperaFila();
        } catch (...) {
        }
    }
}

print::Report& MesclaModelo::NovoRelatorioModelo(const std::string& descricao, const std::string& modelo) {
    CurrentReport.reset();
    print::Pipelines pipelines;
    for (const auto& c : consultas_) {
        if (!c->pipeline) continue;
        if (!c->query->Active()) c->query->Open();
        pipelines["RBpp_" + c->nome] = c->query.get();
        pipelines[c->nome] = c->query.get();
    }
    CurrentReport = print::ReportTemplate::Parse(modelo).Build(pipelines);
    if (CurrentReport->ReportTitle().empty()) CurrentReport->SetReportTitle(descricao);
    return *CurrentReport;
}

void MesclaModelo::MostraRelatorio(ui::Component* dono) {
    ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(dono));
    previa->Execute(*CurrentReport);
}

void MesclaModelo::ImprimeRelatorioAtual() {
    const std::string arquivo =
        DiretorioTemp + "Modelo" + core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf";
    CurrentReport->ExportToPdf(arquivo);
    ImprimeArquivo(arquivo);
}

int MesclaModelo::TrabalhosNaFila() const {
    try {
        return ContaTrabalhos ? ContaTrabalhos() : print::PendingJobs();
    } catch (...) {
        return 0;
    }
}

void MesclaModelo::EsperaFila() const {
    // in steps of 500 ms, at most the limit in all
    const int passos = std::max(EsperaMaximaSegundos * 2, 1);
    core::Clock::Sleep(500);
    for (int feitos = 1; feitos < passos && TrabalhosNaFila() >= 1; ++feitos) core::Clock::Sleep(500);
}

}  // namespace edoc

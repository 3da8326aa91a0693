#include "integrations/SEFAZ.h"


#include "framework/Funcoes.h"
#include "integrations/CEP.h"
#include "integrations/SEFAZ.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/Xml.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

namespace {

// Character references of the authority's text, read by the XML parser; a text it cannot
// read (a bare "&" or "<") stays as it came.
std::string DecodificaHtml(const std::string& s) {
    if (s.find('&') == std::string::npos) return s;
    try {
        return net::ParseXml("<t>" + s + "</t>").text;
    } catch (const std::exception&) {
        return s;
    }
}

std::string RemoveSemCaixa(std::string texto, const std::string& termo) {
    const std::string alvo = core::text::UpperCase(termo);
    for (size_t p; (p = core::text::UpperCase(texto).find(alvo)) != std::string::npos;) texto.erase(p, termo.size());
    return texto;
}

struct ParametrosManager {
    std::string cgc, host, porta, grupo, usuario, senha;
};

std::unique_ptr<db::Query> ConsultaHost(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

}  // namespace

const ui::HandlerTable& TF_SEFAZ::Handlers() {
    return forms::SEFAZHandlers<TF_SEFAZ>(nullptr);
}

TF_SEFAZ::TF_SEFAZ(ui::Component* owner) : ui::Form(owner) {
    forms::LoadSEFAZ(*this, &Handlers());
}

void TF_SEFAZ::FormCreate(ui::Component*) {
    v_Height = Height();
    ui::Component* dono = GetApplication() ? static_cast<ui::Component*>(GetApplication()) : nullptr;
    _F_CEP = ui::Create<TF_CEP>(dono);
    FreeNotification(_F_CEP);
}

void TF_SEFAZ::Notification(ui::Component* component, ui::Operation operation) {
    ui::Form::Notification(component, operation);
    if (operation == ui::Operation::opRemove && component == _F_CEP) _F_CEP = nullptr;
}

void TF_SEFAZ::FormDestroy(ui::Component*) {
    if (_F_CEP) {
        RemoveFreeNotification(_F_CEP);
        _F_CEP->Free();
    }
    _F_CEP = nullptr;
}

void TF_SEFAZ::FormShow(ui::Component*) {
    LTipoDocumento->SetCaption(NomeDocumento());
    edDocumento->SetText(_Documento);
    Panel1->SetVisible(false);
    SetHeight(v_Height - Panel1->Height());
}

void TF_SEFAZ::Inicializa(double CodigoEmpresa) {
    _CodigoEmpresa = CodigoEmpresa;
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

std::string TF_SEFAZ::NomeDocumento() const {
    switch (_TipoDocumento) {
        case TTipoDocumentoConsulta::tdIE: return "IE";
        case TTipoDocumentoConsulta::tdCPF: return "CPF";
        default: return "CNPJ";
    }
}

std::string TF_SEFAZ::GetValueTag(const std::string& sTag, const std::string& sXML) {
    const std::string abre = "<" + sTag + ">", fecha = "</" + sTag + ">";
    const size_t a = sXML.find(abre), f = sXML.find(fecha);
    if (a == std::string::npos || f == std::string::npos) return "";
    const size_t inicio = a + abre.size();
    return f > inicio ? sXML.substr(inicio, f - inicio) : std::string();
}

bool TF_SEFAZ::FindString(const std::string& sSubString, const std::string& sString) {
    return sString.find(sSubString) != std::string::npos;
}

void TF_SEFAZ::Progresso(const std::string& texto) {
    LProgresso->SetCaption(texto);
    if (GetApplication()) GetApplication()->ProcessMessages();
}

void TF_SEFAZ::LeRegistro(const std::string& bloco, TXMLCadastro& d) {
    d.SituacaoCadastro = GetValueTag("cSit", bloco);
    d.Nome = DecodificaHtml(GetValueTag("xNome", bloco));
    d.Fantasia = DecodificaHtml(GetValueTag("xFant", bloco));
    d.CNPJ = GetValueTag("CNPJ", bloco);
    d.IE = GetValueTag("IE", bloco);
    d.UF = GetValueTag("UF", bloco);
    d.RegimeApuracao = GetValueTag("xRegApur", bloco);
    d.CNAE = GetValueTag("CNAE", bloco);
}

void TF_SEFAZ::LeEndereco(const std::string& bloco, TXMLCadastro& d, bool cepComoVeio) {
    const std::string xCpl = DecodificaHtml(GetValueTag("xCpl", bloco));
    d.Endereco = DecodificaHtml(GetValueTag("xLgr", bloco));
    if (FindString("<xCpl>", bloco)) d.Endereco += ", " + xCpl;
    d.Numero = GetValueTag("nro", bloco);
    d.Bairro = DecodificaHtml(GetValueTag("xBairro", bloco));
    const std::string cep = GetValueTag("CEP", bloco);
    d.CEP = cepComoVeio ? (cep.empty() ? cep : InsereHifenCep(cep)) : SomenteNumeros(cep);
    if (FindString("<xMun>", bloco)) d.Cidade = DecodificaHtml(GetValueTag("xMun", bloco));
    if ((d.Cidade.empty() || d.Cidade == "-") && FindString("<cMun>", bloco)) {
        // the state comes from the authority's reply: bound, never spliced into the SQL
        auto q = ConsultaHost(
            "SELECT DESCRICAO FROM ORVEX_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :cmun AND UF = :uf");
        q->ParamByName("cmun").SetAsString(GetValueTag("cMun", bloco));
        q->ParamByName("uf").SetAsString(d.UF);
        q->Open();
        d.Cidade = q->IsEmpty() ? std::string() : q->Fields(0).AsString();
    }
}

void TF_SEFAZ::MostraEndereco() {
    L_nome->SetCaption(XMLCadastro.Nome);
    R_endereco1->SetCaption(XMLCadastro.Endereco + " " + XMLCadastro.Numero + " " + XMLCadastro.Bairro + " " +
                            XMLCadastro.Cidade + "-" + XMLCadastro.UF);
    L_cep->SetCaption(XMLCadastro.CEP);
}

void TF_SEFAZ::ConsultaCadastroManager(const std::string& CNPJ, const std::string& UF, TXMLCadastro& r) {
    ParametrosManager p;
    {
        auto q = ConsultaHost(
            "SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA "
            "  FROM ORVEX_NFE.PARAMETROS P, ORVEX_FIS.EMPRESA E "
            " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA");
        q->Open();
        if (q->IsEmpty()) {
            r.SituacaoCadastro.clear();
            r.SituacaoRetorno.clear();
            r.MotivoRetorno = "Parametros NFE não configurado para a empresa";
            return;
        }
        p = {q->Fields(0).AsString(), q->Fields(1).AsString(), q->Fields(2).AsString(),
             q->Fields(3).AsString(), q->Fields(4).AsString(), q->Fields(5).AsString()};
    }
    const std::string host = core::text::Trim(p.host);
    const std::string base = (host.rfind("http", 0) == 0 ? host : "http://" + host) + ":" + p.porta;

    std::string cache;
    {
        auto q = ConsultaHost(
            "SELECT XML FROM ORVEX.CACHE_CADASTRO WHERE CNPJ = :cnpj AND UF = :uf AND DATA >= SYSDATE - 1");
        q->ParamByName("cnpj").SetAsString(CNPJ);
        q->ParamByName("uf").SetAsString(UF);
        q->Open();
        if (!q->IsEmpty()) cache = q->Fields(0).AsString();
        if (GetValueTag("cStat", cache).empty()) cache.clear();
    }

    try {
        IdHTTP1.SetHeader("encode", "true");
        IdHTTP1.SetHeader("cnpj", p.cgc);
        IdHTTP1.SetHeader("grupo", p.grupo);
        IdHTTP1.SetBasicAuth(p.usuario, p.senha);
        IdHTTP1.SetTimeout(12000);
        if (!cache.empty()) {
            r.XML = cache;
        } else {
            const std::string url = base + "/ManagerAPIWeb/nfe/conscad?grupo=" + net::UrlEncode(p.grupo) +
                                    "&cnpj=" + net::UrlEncode(p.cgc) + "&CNPJConsCad=" + net::UrlEncode(CNPJ) +
                                    "&UF=" + net::UrlEncode(UF);
            net::HttpResponse resposta = IdHTTP1.Get(url);
            if (!resposta.Ok())
                throw core::Exception("HTTP/1.1 " + std::to_string(resposta.StatusCode) + " " + resposta.StatusText);
            r.XML = resposta.Body;
            if (core::text::Length(r.XML) <= 4000 && !GetValueTag("cStat", r.XML).empty()) {
                auto q = ConsultaHost(
                    "BEGIN "
                    "  DELETE FROM ORVEX.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE) - 2; "
                    "  DELETE FROM ORVEX.CACHE_CADASTRO WHERE CNPJ = :cnpj AND UF = :uf; "
                    "  INSERT INTO ORVEX.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:cnpj, :uf, :xml); "
                    "END;");
                q->ParamByName("cnpj").SetAsString(CNPJ);
                q->ParamByName("uf").SetAsString(UF);
                q->ParamByName("xml").SetAsString(r.XML);
                q->ExecSQL();
            }
        }

        if (FindString("EXCEPTION", r.XML) || FindString("EspdManNFeException", r.XML)) {
            r.SituacaoCadastro.clear();
            r.SituacaoRetorno.clear();
            std::string motivo = r.XML;
            for (const char* termo : {"EspdManNFeException", "EXCEPTION", "|", ";"}) motivo = RemoveSemCaixa(motivo, termo);
            r.MotivoRetorno = motivo;
            return;
        }

        const std::string inf = GetValueTag("infCad", r.XML);
        r.SituacaoRetorno = GetValueTag("cStat", r.XML);
        r.MotivoRetorno = GetValueTag("xMotivo", r.XML);
        LeRegistro(inf, r);
        LeEndereco(inf, r, false);
    } catch (const std::exception& e) {
        r.SituacaoCadastro.clear();
        r.SituacaoRetorno.clear();
        r.MotivoRetorno = e.what();
    }
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF) {
    Progresso("Incializando variáveis de ambiente");
    Inicializa(CodigoEmpresa);
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    Progresso("Manager eDoc Consultando Sefaz");

    TXMLCadastro lido;
    try {
        ConsultaCadastroManager(CNPJ, UF, lido);
        XMLCadastro.XML = lido.XML;
        Progresso("Analisando retorno");
        XMLCadastro.SituacaoRetorno = lido.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = lido.MotivoRetorno;
        Progresso("Retorno: " + XMLCadastro.SituacaoRetorno + " - " + XMLCadastro.MotivoRetorno);
    } catch (const std::exception&) {
        XMLCadastro.SituacaoRetorno.clear();
        Progresso("Conexão com eDoc falhou");
    }

    if (XMLCadastro.SituacaoRetorno == "111") {
        const std::string xml = XMLCadastro.XML, cStat = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
        XMLCadastro = lido;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = cStat;
        XMLCadastro.MotivoRetorno = motivo;
        if (!XMLCadastro.CEP.empty()) XMLCadastro.CEP = InsereHifenCep(XMLCadastro.CEP);
        MostraEndereco();
        return XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
    }
    if (XMLCadastro.SituacaoRetorno != "112") return -1;

    std::string registrada;
    {
        auto q = ConsultaHost(
            "SELECT ORVEX.SO_NUMERO(INSCRICAO_ESTADUAL) FROM ORVEX_FIN.CLIENTE "
            " WHERE ORVEX.SO_NUMERO(CGC) = :cnpj AND ROWNUM <= 1");
        q->ParamByName("cnpj").SetAsString(SomenteNumeros(CNPJ));
        q->Open();
        if (!q->IsEmpty()) registrada = q->Fields(0).AsString();
    }
    int resultado = -1;
    std::string texto = XMLCadastro.XML;
    const std::string fecha = "</infCad>";
    while (!texto.empty()) {
        const size_t fim = texto.find(fecha);
        if (fim == std::string::npos) break;
        const size_t inicio = texto.find("<infCad>");
        const std::string bloco =
            inicio != std::string::npos && inicio < fim ? texto.substr(inicio, fim + fecha.size() - inicio) : texto.substr(0, fim + fecha.size());
        TXMLCadastro& d = XMLCadastro;
        LeRegistro(bloco, d);
        if (FindString("<ender>", bloco)) {
            d.Cidade.clear();
            LeEndereco(bloco, d, true);
            MostraEndereco();
        }
        resultado = d.SituacaoCadastro == "1" ? 0 : 1;
        if (d.IE == registrada || d.SituacaoCadastro == "1") break;
        texto.erase(0, fim + fecha.size());
    }
    return resultado;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ) {
    Inicializa(CodigoEmpresa);
    _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    _Documento = CNPJ;
    ShowModal();
    return _Resultado;
}

void TF_SEFAZ::cxButton1Click(ui::Component*) {
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
    if ((_Resultado == 0 || _Resultado == 1) && !XMLCadastro.CEP.empty()) {
        Progresso("Validando CEP...");
        switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
            case -1:
                Progresso("CEP não encontrado!");
                R_endereco2->SetEnabled(false);
                R_endereco2->SetCaption("CEP não encontrado!");
                _Resultado = 3;
                break;
            case 0: {
                Progresso("Escolha o endereço e clique em \"Confirmar\".");
                const TDadosCEP& c = _F_CEP->Dados;
                R_endereco2->SetEnabled(true);
                R_endereco2->SetCaption(c.Endereco + " " + c.Bairro + " " + c.Municipio + "-" + c.UF);
                _Resultado = 0;
                break;
            }
            default:
                Progresso(
                    "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente "
                    "consultar novamente.");
                _Resultado = 9;
        }
    }
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        SetHeight(v_Height);
        Panel1->SetVisible(true);
        b_confirmar->SetEnabled(true);
        return;
    }
    if (ui::MessageDlg("Deseja efetuar nova consulta?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo,
                       GetApplication()) == ui::mrYes) {
        if (cmbUF->CanFocus()) cmbUF->SetFocus();
        return;
    }
    SetModalResult(ui::mrCancel);
}

void TF_SEFAZ::b_confirmarClick(ui::Component*) {
    if (R_endereco2->Checked()) {
        const TDadosCEP& c = _F_CEP->Dados;
        XMLCadastro.Endereco = c.Endereco;
        XMLCadastro.Bairro = c.Bairro;
        XMLCadastro.Cidade = c.Municipio;
        XMLCadastro.UF = c.UF;
        XMLCadastro.Numero.clear();
    }
    SetModalResult(ui::mrOk);
}

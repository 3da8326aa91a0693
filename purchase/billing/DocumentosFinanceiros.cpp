#include "purchase/billing/DocumentosFinanceiros.h"

#include <cctype>

#include "platform/core/Extenso.h"
#include "platform/core/Text.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
std::string T(const core::Variant& v) { return v.IsNull() ? "" : v.AsString(); }

const char* const kDiasPt[] = {"Um",           "Dois",          "Três",         "Quatro",      "Cinco",
                               "Seis",         "Sete",          "Oito",         "Nove",        "Dez",
                               "Onze",         "Doze",          "Treze",        "Quatorze",    "Quinze",
                               "Dezesseis",    "Dezessete",     "Dezoito",      "Dezenove",    "Vinte",
                               "Vinte e Um",   "Vinte e Dois",  "Vinte e Três", "Vinte e Quatro", "Vinte e Cinco",
                               "Vinte e Seis", "Vinte e Sete",  "Vinte e Oito", "Vinte e Nove", "Trinta",
                               "Trinta e Um"};
const char* const kDiasEs[] = {"Uno",          "Dos",          "Tres",        "Cuatro",       "Cinco",
                               "Seis",         "Siete",        "Ocho",        "Nueve",        "Diez",
                               "Once",         "Doce",         "Trece",       "Catorce",      "Quince",
                               "Dieciséis",    "Diecisiete",   "Dieciocho",   "Diecinueve",   "Veinte",
                               "Veintiuno",    "Veintidós",    "Veintitrés",  "Veinticuatro", "Veinticinco",
                               "Veintiséis",   "Veintisiete",  "Veintiocho",  "Veintinueve",  "Treinta",
                               "Treinta y uno"};
const char* const kMesesPt[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char* const kMesesEs[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

std::string Mes(const core::DateTime& d, bool espanhol) {
    int a, m, dia;
    d.DecodeDate(a, m, dia);
    return (espanhol ? kMesesEs : kMesesPt)[m - 1];
}

int Dia(const core::DateTime& d) {
    int a, m, dia;
    d.DecodeDate(a, m, dia);
    return dia;
}

std::string Dinheiro(double v) { return core::text::FormatFloat("#,0.00;-#,0.00", v); }

// Lays a copy out from top to bottom: each text on its own line, named after the field or
// label it stands for.
class Copia {
public:
    Copia(print::Page& p, double y) : p_(p), y_(y) {}
    Copia& Texto(const std::string& nome, const std::string& texto, bool negrito = false, double altura = 6) {
        print::TextItem t;
        t.x = 12;
        t.y = y_;
        t.width = 186;
        t.height = altura;
        t.text = texto;
        t.name = nome;
        t.font.bold = negrito;
        t.wordWrap = true;
        p_.items.push_back(t);
        y_ += altura;
        return *this;
    }
    void Corte() {
        print::LineItem l;
        l.x1 = 10;
        l.x2 = 200;
        l.y1 = l.y2 = y_ + 2;
        l.dotted = true;
        p_.items.push_back(l);
    }

private:
    print::Page& p_;
    double y_;
};

// Each title's due date as DD/MON/YYYY and its value, joined with " / "; and their sum.
std::string ListaVencimentos(const std::vector<std::vector<core::Variant>>& titulos, double* soma) {
    std::string r;
    for (const auto& t : titulos) {
        if (soma) *soma += N(t[1]);
        r += (r.empty() ? "" : " / ") +
             (t[0].IsNull() ? std::string() : core::text::FormatDateTime("dd/mmm/yyyy", t[0].AsDateTime())) + " - R$" +
             core::text::FormatFloat("#,0.00", N(t[1]));
    }
    return r;
}

// The fixed texts of the reports in the host's language (1 Portuguese, 2 Spanish, 3 English):
// Spanish has its own, English only the address label; the rest keeps the Portuguese.
struct Idioma {
    int n = 1;
    std::string operator()(const char* pt, const char* es, const char* en = nullptr) const {
        if (n == 2) return es;
        if (n == 3 && en) return en;
        return pt;
    }
    // The amount-in-words component, its currency words blank and guarani in Spanish.
    std::string ValorPorExtenso(double valor) const {
        if (n != 2) return faturamento::ValorPorExtenso(valor);
        core::Extenso e;
        e.Moeda = e.MoedaPlural = " ";
        e.Centavo = "guarani";
        e.CentavoPlural = "guaranies";
        e.SetValor(valor);
        return "(" + core::text::UpperCase(e.Texto()) + ")";
    }
};

// Two labels of the layout printed on one line: a blank between them unless the first ends in one.
std::string Separado(const std::string& rotulo) {
    return rotulo.empty() || rotulo.back() == ' ' ? rotulo : rotulo + " ";
}

std::string Via(bool copia) { return copia ? "2ª Via" : "1ª Via"; }

std::string Prefixo(bool copia) { return copia ? "Copia_" : ""; }

}  // namespace

std::string DiaExtenso(int dia, bool espanhol) {
    if (dia < 1 || dia > 31) return "";
    return (espanhol ? kDiasEs : kDiasPt)[dia - 1];
}

std::string PrefixoNota(int utilizaNfe, int tipoAmbiente) {
    return utilizaNfe == 0 || (utilizaNfe == 1 && tipoAmbiente == 2) ? "NFF" : "NFe";
}

std::string ValorPorExtenso(double valor) {
    core::Extenso e;
    e.SetValor(valor);
    return "(" + core::text::UpperCase(e.Texto()) + ")";
}

std::string DataPorExtenso(const core::DateTime& data, bool espanhol) {
    return core::text::FormatDateTime("dd", data) + " de " + Mes(data, espanhol) + " de " +
           core::text::FormatDateTime("yyyy", data);
}

std::string MesAnoPorExtenso(const core::DateTime& data, bool espanhol) {
    return Mes(data, espanhol) + " de " + core::text::FormatDateTime("yyyy", data);
}

std::string LinhaDocumento::CabecasExtensoNpr() const {
    return core::text::FormatFloat("0", cabecas) + " (" + cabecasExtenso + ") ";
}

std::string TituloNota::VencimentoExtenso() const {
    return DiaExtenso(Dia(vencimento), false) + " dia(s) do mês de " + Mes(vencimento, false) + " de " +
           core::text::FormatDateTime("yyyy", vencimento);
}

std::optional<std::string> DescricaoRecibo(const LinhaDocumento& l, double soma, int quantidade,
                                           const std::string& prefixo, bool espanhol, bool copia) {
    const std::string n = l.notaEntrada, d = core::text::FormatDateTime("dd/mm/yyyy", l.emissaoNotaEntrada);
    if (quantidade == 1 && (l.valorLiquido == soma || l.valorNotaEntrada == soma)) {
        if (!espanhol) return "total líquido da " + prefixo + " " + n + " de " + d;
        return std::string(copia ? "total líquido de la factura  " : "total liquido de la factura  ") + n + " de " + d;
    }
    if (quantidade > 1 && l.valorLiquido > soma) {
        if (!espanhol) return "parcial do total líquido da " + prefixo + " " + n + " de " + d;
        return std::string(copia ? "parcial do total líquido de la factura  " : "parcial do total líquido de la factura   ") +
               n + " de " + d;
    }
    if (quantidade > 1) {
        if (!espanhol) return "saldo do total líquido da " + prefixo + " " + n + " de " + d;
        return "saldo do total líquido de la factura  " + n + " de " + d;
    }
    return std::nullopt;
}

print::Document NotasPromissorias(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                                  const Emitente& emitente, int idioma) {
    const Idioma tr{idioma};
    print::Document doc;
    doc.Title = "Nota Promissória";
    for (const auto& l : linhas) {
        print::Page& p = doc.AddPage();
        for (bool copia : {false, true}) {
            const std::string k = Prefixo(copia);
            Copia c(p, copia ? 150 : 10);
            c.Texto(k + "Titulo", tr("Nota Promissória ", "Pagaré "), true)
                .Texto(k + "Numero", "Número Não Negociável")
                .Texto(k + "Vencimento", tr("Vencimento", "Vencimiento") + " " + DataPorExtenso(l.vencimento, false))
                .Texto(k + "VALOR", "R$ " + Dinheiro(l.valor), true)
                .Texto(k + "DiaTexto", tr("Aos", "Para") + " " + DiaExtenso(Dia(l.vencimento), false) +
                                           " dia(s) do mes de " + MesAnoPorExtenso(l.vencimento, false) + " " +
                                           tr("pagarei ", "pagar ") +
                                           Separado(tr("por esta única via de ", "or esta única via de")) +
                                           tr("NOTA PROMISSÓRIA ", "PAGARÉ"))
                .Texto(k + "NOME", tr("a", "la") + " " + l.nome + " " + tr("CNPJ/CPF Nº ", "RUC/CI") + l.cpfCnpj)
                .Texto(k + "Extenso", tr("ou à sua ordem, a quantia de ", "o en el orden, la cantidad de ") +
                                          tr.ValorPorExtenso(l.valor),
                       true, 12)
                .Texto(k + "Moeda", tr("em moeda corrente deste País.", "moneda en este país."))
                .Texto(k + "Pagavel", tr("Pagável em", "A pagar en") + " " + empresa.cidade)
                .Texto(k + "Cidade", empresa.cidade + ", " + l.emissao)
                .Texto(k + "Emitente", tr("Emitente", "Emisor") + " " + emitente.nome)
                .Texto(k + "EmitenteCpf", tr("CPF/CNPJ", "RUC/CI") + " " + emitente.cpfCnpj)
                .Texto(k + "EmitenteEndereco", tr("Endereço", "Dirección", "Direction") + " " + emitente.endereco);
            if (copia) c.Texto("Copia", tr("Cópia", "Copia"), true, 10);
            c.Texto(k + "Via", Via(copia));
            if (!copia) c.Corte();
        }
    }
    return doc;
}

print::Document NotasPromissoriasRurais(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                                        const OpcoesDocumento& o) {
    const Idioma tr{o.idioma};
    print::Document doc;
    doc.Title = "Nota Promissória Rural";
    const std::string mes = o.espanhol ? " dia(s) del mes de " : " dia(s) do mes de ";
    for (const auto& l : linhas) {
        print::Page& p = doc.AddPage();
        for (bool copia : {false, true}) {
            const std::string k = Prefixo(copia);
            Copia c(p, copia ? 150 : 10);
            c.Texto(k + "Titulo", tr("   Nota Promissória Rural ", "Pagaré Rural"), true)
                .Texto(k + "FAX", tr("Fone/Fax", "Tel/Fax") + " " + empresa.fax)
                .Texto(k + "RAZAO_SOCIAL", "Empresa " + empresa.razaoSocial)
                .Texto(k + "Vencimento",
                       tr("Vencimento", "Vencimiento") + " " + DataPorExtenso(l.vencimento, o.espanhol))
                .Texto(k + "Filial", tr("Filial", "Sucursal") + " " + empresa.filial)
                .Texto(k + "Endereco", empresa.endereco)
                .Texto(k + "VALOR", l.sifrao + " " + Dinheiro(l.valor), true)
                .Texto(k + "Inscricao", "Inscr. Est. " + empresa.inscricao + "  " + tr("CNPJ", "RUC") + " " + empresa.cgc)
                .Texto(k + "DiaTexto", tr("Aos", "A los") + " " + DiaExtenso(Dia(l.vencimento), o.espanhol) + mes +
                                           MesAnoPorExtenso(l.vencimento, o.espanhol) +
                                           tr(" por esta ", " \u00a0para esto ") +
                                           tr("NOTA PROMISSÓRIA RURAL", "PAGARÉ RURAL"))
                .Texto(k + "NOME",
                       tr("pagaremos à ", "pagaremos a ") + l.nome + " " + tr("CNPJ/CPF Nº ", "RUC/CI") + l.cpfCnpj)
                .Texto(k + "Praca", tr("ou à sua ordem na praça de ", "o en el orden de la plaza ") + empresa.cidadeUf +
                                        (copia ? " " + tr("a quantia de", "la cantidad de")
                                               : " " + tr("- a quantia de", "- la cantidad de")))
                .Texto(k + "Extenso",
                       o.espanhol ? "(" + core::text::UpperCase(l.valorExtensoEspanhol) + ")" : tr.ValorPorExtenso(l.valor),
                       true, 12)
                .Texto(k + "Compra",
                       (copia ? tr("pelo valor da compra que lhe fizemos de", "el importe de la compra que usted hizo de")
                              : tr("pelo valor da compra que lhe fizemos de", "el importe de la venta que usted hizo de")) +
                           " " + core::text::FormatFloat("0", l.cabecas) + " " + o.grupoEspecie +
                           " para abate conforme Nota(s) Fiscal(is)")
                .Texto(k + "Fatura", tr("Fatura Nº(s)", "Factura Nº(s)") + " " + l.notaEntrada)
                .Texto(k + "Cidade", empresa.cidade + ", " + l.emissao)
                .Texto(k + "Liquidacao", "Não tendo sido descontada ou colocada em cobrança em Banco, esta N.P.R. será "
                                         "liquidada em escritório na praça de sua emissão.",
                       false, 10)
                .Texto(k + "Assinatura", empresa.razaoSocial);
            if (copia)
                c.Texto("Chave", tr("Chave:", "Clave:") + " " + core::text::FormatFloat("0", l.titulo))
                    .Texto("Copia", tr("Cópia", "Copia"), true, 10);
            c.Texto(k + "Via", Via(copia));
            if (!copia) c.Corte();
        }
    }
    return doc;
}

print::Document Recibos(const std::vector<LinhaDocumento>& linhas, const EmpresaDocumento& empresa,
                        const OpcoesDocumento& o) {
    const Idioma tr{o.idioma};
    print::Document doc;
    doc.Title = "Recibo";
    double valor = 0;  // the receipts of this run only
    std::string descricao[2];
    for (const auto& l : linhas) {
        valor += l.valor;
        print::Page& p = doc.AddPage();
        for (bool copia : {false, true}) {
            const std::string k = Prefixo(copia);
            // no case applies: the text of the previous receipt stays
            if (auto d = DescricaoRecibo(l, valor, o.quantidade, o.prefixo, o.espanhol, copia)) descricao[copia] = *d;
            Copia c(p, copia ? 150 : 10);
            c.Texto(k + "Titulo", tr("  Recibo", " Recibo"), true)
                .Texto(k + "FAX", tr("Fone/Fax", "Tel/Fax") + " " + empresa.fax)
                .Texto(k + "RAZAO_SOCIAL", "Empresa " + empresa.razaoSocial)
                .Texto(k + "VALOR", tr("Valor Recebido", "Valor Recibida") + " " + l.sifrao + " " + Dinheiro(l.valor), true)
                .Texto(k + "Filial", tr("Filial", "Sucursal") + " " + empresa.filial + "  " + empresa.endereco)
                .Texto(k + "Inscricao", "Inscr. Est. " + empresa.inscricao + "  " + tr("CNPJ", "RUC") + " " + empresa.cgc)
                .Texto(k + "Declaro",
                       tr("DECLARO, para os devidos fins de direito, ter recebido da firma",
                          "DECLARAR, para fines apropiados, que recibió la empresa") +
                           " " + empresa.razaoSocial + " " + tr("a importância líquida de", "el importe neto de") + " " +
                           l.sifrao + " " + Dinheiro(l.valor),
                       false, 10)
                .Texto(k + "Extenso",
                       o.espanhol ? "(" + core::text::UpperCase(l.valorExtensoEspanhol) + ")" : tr.ValorPorExtenso(l.valor),
                       true, 12)
                .Texto(k + "Descricao", tr("referente ao pagamento de", "en relación con el pago del") + " " +
                                            descricao[copia])
                .Texto(k + "NOME",
                       (copia ? tr("relativo ao negócio de compra de gado de", "en el negocio de la compra de ganado")
                              : tr("relativo ao negócio de compra de gado de", "en el negocio de la venta de ganado")) +
                           " " + l.nome)
                .Texto(k + "RG_INSCRICAO", tr(".E.Nº ", "RUC/CI") + l.rgInscricao + " UF " + l.uf)
                .Texto(k + "Verdade",
                       tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais "
                          "tendo a receber. ",
                          "Para ser verdad, firmo el presente recibo, dando libertad amplia y general e irrevocable, no "
                          "tengo nada más para recibir."),
                       false, 10)
                .Texto(k + "Cidade", empresa.cidade + " ," + l.emissao)
                .Texto(k + "Assinatura", tr("Assinatura", "Firma"))
                .Texto(k + "Nome", tr("Nome", "Nombre") + " " + l.nome)
                .Texto(k + "Endereco", tr("Endereço", "Dirección", "Direction") + " " + l.endereco)
                .Texto(k + "CidadeVendedor", tr("Cidade", "Ciudad") + " " + l.cidade)
                .Texto(k + "CPF_CNPJ", tr("CPF/CNPJ:", "RUC/CI:") + " " + l.cpfCnpj);
            if (copia)
                c.Texto("Chave", tr("Chave:", "Clave:") + " " + core::text::FormatFloat("0", l.titulo))
                    .Texto("Copia", tr("Cópia", "Copia"), true, 10);
            c.Texto(k + "Via", Via(copia));
            if (!copia) c.Corte();
        }
    }
    return doc;
}

print::Document NotaPromissoriaRuralModelo2(const TituloNota& t, const LinhaDocumento& linha,
                                            const std::string& grupoEspecie, bool contrato) {
    print::Document doc;
    doc.Title = "Nota Promissória Rural";
    const EmpresaDocumento& e = t.empresa;
    print::Page& p = doc.AddPage();
    for (bool copia : {false, true}) {
        const std::string k = Prefixo(copia);
        Copia c(p, copia ? 150 : 10);
        c.Texto(k + "Titulo", "   Nota Promissória Rural ", true)
            .Texto(k + "FONE_EMPRESA", "Fone/Fax " + e.fax)
            .Texto(k + "RAZAO_SOCIAL_EMPRESA", "Empresa " + e.razaoSocial)
            .Texto(k + "Vencimento", "Vencimento " + DataPorExtenso(t.vencimento, false))
            .Texto(k + "FILIAL_EMPRESA", e.filial)
            .Texto(k + "ENDERECO_EMPRESA", e.endereco)
            .Texto(k + "VALOR", "R$ " + Dinheiro(t.valor), true)
            .Texto(k + "Inscricao", "Inscr. Est. " + e.inscricao + "  CNPJ " + e.cgc)
            .Texto(k + "VENCIMENTO_EXTENSO", "Aos " + t.VencimentoExtenso() + " por esta NOTA PROMISSÓRIA RURAL")
            .Texto(k + "RAZAO_SOCIAL_FORNECEDOR", "pagaremos à " + t.fornecedor)
            .Texto(k + "CPF_CNPJ", "CNPJ/CPF Nº " + t.cpfCnpj + " na praça de (" + e.cidadeUf +
                                       (copia ? ") a quantia de" : ")- a quantia de"))
            .Texto(k + "VALOR_EXTENSO", t.valorExtenso, true, 12)
            .Texto(k + "Compra", "pelo valor da compra que lhe fizemos de " + linha.CabecasExtensoNpr() + grupoEspecie +
                                     " para abate")
            .Texto(k + "NOTA_ENTRADA", "conforme Nota(s) Fiscal(is) Fatura Nº(s) " + linha.notaEntrada)
            .Texto(k + "OBSERVACAO_NPR", t.observacaoNpr, true, 10)
            .Texto(k + "Emissao", e.cidade + " " + t.emissao)
            .Texto(k + "Assinatura", e.razaoSocial, true);
        if (copia)
            c.Texto("Chave", "Chave: " + core::text::FormatFloat("0", t.titulo)).Texto("Copia", "Cópia", true, 10);
        c.Texto(k + "Via", Via(copia));
        if (!copia) c.Corte();
    }
    if (!contrato) return doc;
    print::Page& q = doc.AddPage();
    Copia c(q, 10);
    const std::string total = "R$ " + Dinheiro(t.valorVencimentos);
    c.Texto("Cabecalho1", "INSTRUMENTO PARTICULAR DE COMPRA E ", true)
        .Texto("Cabecalho2", "VENDA DE BOVINOS PARA ABATE, QUE ENTRE SI ", true)
        .Texto("Cabecalho3", "FIRMAM " + e.razaoSocial + " E,", true)
        .Texto("Vendedor", t.fornecedor + ", brasileiro, pecuarista, inscrição estadual nº " + linha.rgInscricao +
                               ", inscrito no CPF/CNPJ nº " + t.cpfCnpj + ", residente e domiciliado " +
                               linha.endereco + ", doravante denominado VENDEDOR.",
               false, 14)
        .Texto("OutroLado", "E, de outro lado,")
        .Texto("Compradora", e.razaoSocial + ", pessoa jurídica de direito privado, com inscrição no CNPJ sob o n° " +
                                 e.cgc + ", estabelecido à " + e.filial + " na cidade de " + e.cidade + ", Estado de " +
                                 e.uf + " neste ato representado por meio de seu representante legal na forma de seu "
                                        "contrato social, doravante denominada COMPRADORA.",
               false, 16)
        .Texto("Capitulo1", "CAPÍTULO I - DO OBJETO", true)
        .Texto("Clausula1", "Cláusula 1ª:\tO presente contrato tem como objeto a compra e venda de " +
                                core::text::FormatFloat("0", linha.cabecas) + "  (" + linha.cabecasExtenso +
                                ") cabeças de gado bovino de propriedade do VENDEDOR, devidamente vacinados e livres de "
                                "doenças, conforme documento assinado por veterinário, anexo a este instrumento.",
               false, 14)
        .Texto("Capitulo2", "CAPÍTULO II -\tDO PREÇO E FORMA DE PAGAMENTO", true)
        .Texto("Clausula2", "Cláusula 2ª: O preço desta compra e venda é " + total + " (" + t.valorContratoExtenso +
                                "), representada pela nota fiscal fatura n° " + linha.notaEntradaContrato +
                                ", que a COMPRADORA se obriga a pagar ao VENDEDOR.",
               false, 14)
        .Texto("Clausula3", "Cláusula 3ª: O pagamento será através de emissão de Nota Promissória Rural em que a "
                            "COMPRADORA se obriga a pagar ao VENDEDOR, vinculada à Transferência Eletrônica Disponível "
                            "- TED, a favor da conta corrente nº " +
                                t.conta + ", agência nº " + t.agencia + ", Banco " + t.banco +
                                ", de titularidade do VENDEDOR, servindo de quitação o respectivo comprovante de "
                                "transferência.",
               false, 16)
        .Texto("Capitulo3", "CAPÍTULO III\t- DO PRAZO DO PAGAMENTO", true)
        .Texto("Clausula4", "Cláusula 4ª: O prazo de pagamento será: " + linha.vencimentoContrato + ".")
        .Texto("Capitulo4", "CAPÍTULO IV - DAS DISPOSIÇÕES FINAIS", true)
        .Texto("Clausula5", "Cláusula 5ª: É vedado a qualquer das partes, o endosso, transferência, cessão e qualquer "
                            "outra forma de circulação do título, dos direitos e obrigações decorrentes deste "
                            "instrumento sem o expresso consentimento da outra.",
               false, 12)
        .Texto("Clausula6", "Cláusula 6ª: Fica eleito, de mútuo acordo, o Foro de " + e.cidade + "/" + e.uf +
                                ", para conhecer e dirimir quaisquer dúvidas decorrentes deste contrato, com renúncia "
                                "expressa de qualquer outro, por mais privilegiado que o seja ou que venham as partes a "
                                "ter por domicílio.",
               false, 14)
        .Texto("Fecho", "E por estarem assim justos e contratados, mandaram digitar o presente que lido e achado "
                        "conforme vai devidamente assinado em duas vias, para que produza os desejados efeitos "
                        "jurídicos.",
               false, 12)
        .Texto("Local", e.cidade + " - " + e.uf + ",  " + linha.emissao)
        .Texto("AssinaturaCompradora", "________________________________________  " + e.razaoSocial + "  COMPRADORA")
        .Texto("AssinaturaVendedor", "________________________________________  " + t.fornecedor + "  VENDEDOR")
        .Texto("Testemunhas", "Testemunhas:")
        .Texto("Testemunha", "Nome:                    Nome:")
        .Texto("TestemunhaCpf", "CPF:                     CPF:")
        .Texto("TestemunhaRg", "RG:                      RG:");
    return doc;
}

// ---- reading ----

std::string FormataCpfCnpj(const std::string& documento) {
    std::string d;
    for (char ch : documento)
        if (std::isdigit(static_cast<unsigned char>(ch))) d += ch;
    if (d.empty()) return "";
    if (d.size() <= 11) {
        d.insert(0, 11 - d.size(), '0');
        return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
    }
    return T(Valor("SELECT ORVEX.FORMATA_CNPJ(:C) FROM DUAL", {{"C", core::Variant(d)}}));
}

std::vector<LinhaDocumento> LinhasDocumento(double idAcerto, bool espanhol) {
    std::vector<LinhaDocumento> r;
    const auto rs = Le(
        "SELECT F.ID_ACERTO_FORMA_PAGAMENTO, F.DATA, F.VALOR, F.SEQUENCIAL_TITULO_PAGAR, E.NOME, PR.INSCRICAO_PRODUTOR, "
        "CI.UF, CI.DESCRICAO, PR.DESCRICAO, PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ, N.NOTA_ENTRADA, T.DATA_EMISSAO, "
        "N.TOTAL_PRODUTOS, N.DATA_EMISSAO, "
        "NVL((SELECT SUM(I.QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I "
        "      WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), "
        "    (SELECT SUM(I.QUANTIDADE) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ACERTO_NOTA_FISCAL Y "
        "      WHERE Y.ID_ACERTO = A.ID_ACERTO AND I.SEQUENCIAL_NOTA_ENTRADA = Y.SEQUENCIAL_NOTA_ENTRADA)), "
        "A.VALOR_LIQUIDO, IX.CIFRA, ORVEX.EXTENSO_ESPANHOL(F.VALOR, NVL(N.CODIGO_INDICE, 1)), P.OBSERVACAO_NPR, "
        "(SELECT NVL(SUM(I.QUANTIDADE), 0) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ACERTO_NOTA_FISCAL Y "
        "  WHERE Y.ID_ACERTO = A.ID_ACERTO AND I.SEQUENCIAL_NOTA_ENTRADA = Y.SEQUENCIAL_NOTA_ENTRADA) "
        "FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO F, ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_NOTA_FISCAL X, "
        "ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.FORNECEDOR FO, ORVEX_VEN.ENTIDADE E, ORVEX_FIN.TITULO_PAGAR T, "
        "ORVEX_PEC.PROPRIEDADE_RURAL PR, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI, ORVEX_FIN.INDICE IX, "
        "ORVEX_PEC.PARAMETROS P "
        "WHERE F.ID_ACERTO = :A AND F.SITUACAO_PAGAMENTO = 'C' AND A.ID_ACERTO = F.ID_ACERTO "
        "AND X.ID_ACERTO = F.ID_ACERTO AND X.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA "
        "AND N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR "
        "AND FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND E.ID_ENTIDADE = FO.ID_ENTIDADE "
        "AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL AND CE.CEP (+) = PR.CEP "
        "AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE AND IX.CODIGO_INDICE (+) = N.CODIGO_INDICE "
        "AND P.CODIGO_EMPRESA (+) = N.CODIGO_EMPRESA "
        "ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO DESC",
        {{"A", V(idAcerto)}});
    // every invoice of the settlement with its issue date, and the titles of its own invoice
    std::string notas;
    for (const auto& n : Le("SELECT N.NOTA_ENTRADA, N.DATA_EMISSAO FROM ORVEX_PEC.ACERTO_NOTA_FISCAL X, "
                            "ORVEX_MAT.NOTA_ENTRADA N WHERE X.ID_ACERTO = :A "
                            "AND N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA ORDER BY N.NOTA_ENTRADA",
                            {{"A", V(idAcerto)}}))
        notas += (notas.empty() ? "" : ",") + T(n[0]) + " emitida em: " +
                 (n[1].IsNull() ? "" : core::text::FormatDateTime("dd/mm/yyyy", n[1].AsDateTime()));
    const std::string vencimentos =
        ListaVencimentos(Le("SELECT T.DATA_VENCIMENTO, T.VALOR FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_PEC.ACERTO A "
                            "WHERE A.ID_ACERTO = :A AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA "
                            "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR",
                            {{"A", V(idAcerto)}}),
                         nullptr);
    for (const auto& l : rs) {
        LinhaDocumento d;
        d.id = N(l[0]);
        if (!l[1].IsNull()) d.vencimento = l[1].AsDateTime();
        d.valor = N(l[2]);
        d.titulo = N(l[3]);
        d.nome = T(l[4]);
        d.rgInscricao = T(l[5]);
        d.uf = T(l[6]);
        d.cidade = T(l[7]);
        d.endereco = T(l[8]);
        d.cpfCnpj = espanhol ? T(l[10]) : !T(l[9]).empty() ? T(l[9]) : FormataCpfCnpj(T(l[10]));
        d.notaEntrada = T(l[11]);
        d.emissao = l[12].IsNull() ? "" : DataPorExtenso(l[12].AsDateTime(), espanhol);
        d.valorNotaEntrada = N(l[13]);
        if (!l[14].IsNull()) d.emissaoNotaEntrada = l[14].AsDateTime();
        d.cabecas = N(l[15]);
        d.valorLiquido = N(l[16]);
        d.sifrao = l[17].IsNull() ? "R$" : T(l[17]);
        d.valorExtensoEspanhol = T(l[18]);
        d.observacaoNpr = T(l[19]);
        d.notaEntradaContrato = notas;
        d.vencimentoContrato = vencimentos;
        d.cabecasExtenso = core::text::Trim(core::text::StringReplaceAll(
            core::text::StringReplaceAll(core::text::LowerCase(core::NumeroPorExtenso(static_cast<long long>(d.cabecas))),
                                         "reais", ""),
            "real", ""));
        r.push_back(d);
    }
    return r;
}

EmpresaDocumento LeEmpresaDocumento(double empresa, bool espanhol) {
    // In the Spanish-speaking form the documents carry the head company of the branch.
    const auto e = Le("SELECT RAZAO_SOCIAL, UF, ENDERECO || ' ' || NUMERO, CIDADE || '-' || CEP, CIDADE, "
                      "CIDADE || ' - ' || UF, FONE, CGC, INSCRICAO_ESTADUAL FROM ORVEX_FIS.EMPRESA "
                      "WHERE CODIGO_EMPRESA = DECODE(:H, 1, (SELECT MAX(F.CODIGO_EMPRESA) FROM ORVEX_FIS.FILIAL F "
                      "WHERE F.CODIGO_EMPRESA_FILIAL = :E), :E)",
                      {{"H", V(espanhol ? 1 : 0)}, {"E", V(empresa)}});
    EmpresaDocumento r;
    if (e.empty()) return r;
    r.razaoSocial = T(e[0][0]);
    r.uf = T(e[0][1]);
    r.filial = T(e[0][2]);
    r.endereco = T(e[0][3]);
    r.cidade = T(e[0][4]);
    r.cidadeUf = T(e[0][5]);
    r.fax = T(e[0][6]);
    r.cgc = T(e[0][7]);
    r.inscricao = T(e[0][8]);
    return r;
}

std::string GrupoEspecieOrdem(double ordem) {
    return T(Valor("SELECT MAX(G.DESCRICAO) FROM ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO I, ORVEX_PEC.ESPECIE_GADO E, "
                   "ORVEX_PEC.GRUPO_ESPECIE G WHERE I.ID_ORDEM_COMPRA_GADO = :O AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO "
                   "AND G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE",
                   {{"O", V(ordem)}}));
}

int QuantidadeFormasPagamento(double idAcerto) {
    return static_cast<int>(
        Numero("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :A", {{"A", V(idAcerto)}}));
}

std::optional<TituloNota> LeTituloNota(double titulo) {
    const auto r = Le(
        "SELECT T.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, E.ENDERECO || ' ' || E.NUMERO, E.CIDADE || '-' || E.CEP, "
        "E.CIDADE, E.CIDADE || ' - ' || E.UF, E.FONE, E.CGC, E.INSCRICAO_ESTADUAL, T.DATA_EMISSAO, T.DATA_VENCIMENTO, "
        "T.VALOR, ORVEX.EXTENSO(T.VALOR, NVL(T.CODIGO_INDICE, 1)), F.RAZAO_SOCIAL, F.CGC, EN.RG_INSCRICAO, "
        "NVL(B.NOME, 'NÃO INFORMADO'), NVL(TO_CHAR(F.CODIGO_AGENCIA), 'NÃO INFORMADO'), "
        "NVL(TO_CHAR(F.CONTA_CORRENTE_FORNECEDOR), 'NÃO INFORMADO'), P.OBSERVACAO_NPR, T.SEQUENCIAL_NOTA_ENTRADA "
        "FROM ORVEX_FIN.TITULO_PAGAR T, ORVEX_FIS.EMPRESA E, ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.ENTIDADE EN, "
        "ORVEX_FIN.BANCO B, ORVEX_PEC.PARAMETROS P "
        "WHERE T.SEQUENCIAL_TITULO_PAGAR = :T AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA "
        "AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE "
        "AND B.CODIGO_BANCO (+) = F.CODIGO_BANCO AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA",
        {{"T", V(titulo)}});
    if (r.empty()) return std::nullopt;
    const auto& l = r[0];
    TituloNota t;
    t.titulo = titulo;
    t.empresa.razaoSocial = T(l[1]);
    t.empresa.uf = T(l[2]);
    t.empresa.filial = T(l[3]);
    t.empresa.endereco = T(l[4]);
    t.empresa.cidade = T(l[5]);
    t.empresa.cidadeUf = T(l[6]);
    t.empresa.fax = T(l[7]);
    t.empresa.cgc = T(l[8]);
    t.empresa.inscricao = T(l[9]);
    t.emissao = l[10].IsNull() ? "" : DataPorExtenso(l[10].AsDateTime(), false);
    if (!l[11].IsNull()) t.vencimento = l[11].AsDateTime();
    t.valor = N(l[12]);
    t.valorExtenso = T(l[13]);
    t.fornecedor = T(l[14]);
    t.cpfCnpj = FormataCpfCnpj(T(l[15]));
    t.rgInscricao = T(l[16]);
    t.banco = T(l[17]);
    t.agencia = T(l[18]);
    t.conta = T(l[19]);
    t.observacaoNpr = T(l[20]);
    t.vencimentoContrato = ListaVencimentos(Le("SELECT DATA_VENCIMENTO, VALOR FROM ORVEX_FIN.TITULO_PAGAR "
                                               "WHERE SEQUENCIAL_NOTA_ENTRADA = :N "
                                               "ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR",
                                               {{"N", l[21]}}),
                                            &t.valorVencimentos);
    t.valorContratoExtenso = T(Valor("SELECT ORVEX.EXTENSO(:V, 1) FROM DUAL", {{"V", V(t.valorVencimentos)}}));
    return t;
}

}  // namespace faturamento

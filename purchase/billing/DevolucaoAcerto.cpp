#include "purchase/billing/DevolucaoAcerto.h"

#include <cmath>
#include <vector>

#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/NotaAcerto.h"

namespace faturamento {

namespace {

core::Variant V(double d) { return core::Variant(d); }
double N(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }
std::string T(const core::Variant& v) { return v.IsNull() ? "" : v.AsString(); }

struct LinhaDevolucao {
    std::string tipo;
    core::Variant especie;
    double quantidade = 0, valorUnitario = 0, valorTotal = 0;
    std::string descricao;
    // Heads times unit value for "C", the value for "V".
    double Total() const {
        if (tipo == "C") return quantidade * valorUnitario;
        if (tipo == "V") return valorTotal;
        return 0;
    }
};

std::vector<LinhaDevolucao> Devolucoes(double idAcerto) {
    std::vector<LinhaDevolucao> r;
    for (const auto& l : Le("SELECT D.TIPO, D.ID_ESPECIE_GADO, D.QUANTIDADE, D.VALOR_UNITARIO, D.VALOR_TOTAL, E.DESCRICAO "
                            "FROM ORVEX_PEC.ACERTO_DEVOLUCAO D, ORVEX_PEC.ESPECIE_GADO E WHERE D.ID_ACERTO = :A "
                            "AND E.ID_ESPECIE_GADO (+) = D.ID_ESPECIE_GADO ORDER BY D.ID_ACERTO_DEVOLUCAO",
                            {{"A", V(idAcerto)}}))
        r.push_back({T(l[0]), l[1], N(l[2]), N(l[3]), N(l[4]), T(l[5])});
    return r;
}

double TotalDevolucao(const std::vector<LinhaDevolucao>& ds) {
    double t = 0;
    for (const auto& d : ds) t += d.Total();
    return t;
}

double QuantidadeDevolvida(const std::vector<LinhaDevolucao>& ds) {
    double q = 0;
    for (const auto& d : ds)
        if (d.tipo != "V") q += d.quantidade;
    return q;
}

struct Acerto {
    bool pessoaJuridica = false;
    core::Variant propriedade, entidade, seqEntrada, seqSaida;
    double ordem = 0, fornecedor = 0;
};

Acerto LeAcerto(double idAcerto) {
    const auto a = Le("SELECT NVL(A.ACERTO_PESSOA_JURIDICA, 0), A.ID_PROPRIEDADE_RURAL, " +
                          std::string(kVendedorAcerto) +
                          ", A.SEQ_NOTA_ENTRADA_DEVOLUCAO, A.SEQ_NOTA_SAIDA_DEVOLUCAO, A.ID_ORDEM_COMPRA_GADO "
                      "FROM ORVEX_PEC.ACERTO A WHERE A.ID_ACERTO = :A",
                      {{"A", V(idAcerto)}});
    if (a.empty()) throw core::Exception("Acerto não encontrado!");
    Acerto r;
    r.pessoaJuridica = N(a[0][0]) == 1;
    r.propriedade = a[0][1];
    r.entidade = a[0][2];
    r.seqEntrada = a[0][3];
    r.seqSaida = a[0][4];
    r.ordem = N(a[0][5]);
    r.fornecedor = Numero("SELECT MAX(F.CODIGO_FORNECEDOR) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.ENTIDADE E "
                          "WHERE E.CODIGO_ENTIDADE = :C AND F.ID_ENTIDADE = E.ID_ENTIDADE",
                          {{"C", r.entidade}});
    return r;
}

struct Parametros {
    std::string categoriaEntrada, categoriaSaida, observacao, unidade, serie, destinatarioPj;
    core::Variant naturezaDentro, naturezaFora, finalidadeValor;
};

Parametros LeParametros(double empresa) {
    const auto p = Le("SELECT CATEGORIA_DEVOLUCAO_ENTRADA, CATEGORIA_DEVOLUCAO_SAIDA, OBSERVACAO_ADICIONAL, "
                      "UNIDADE_MEDIDA_NOTA_ENTRADA, SERIE, DESTINATARIO_NF_DEVOLUCAO_PJ, NATUREZA_DEV_DENTRO_ESTADO, "
                      "NATUREZA_DEV_FORA_ESTADO, FINALIDADE_EMISSAO_DEV_VALOR FROM ORVEX_PEC.PARAMETROS "
                      "WHERE CODIGO_EMPRESA = :E",
                      {{"E", V(empresa)}});
    Parametros r;
    if (p.empty()) return r;
    r.categoriaEntrada = T(p[0][0]);
    r.categoriaSaida = T(p[0][1]);
    r.observacao = T(p[0][2]);
    r.unidade = T(p[0][3]);
    r.serie = T(p[0][4]);
    r.destinatarioPj = T(p[0][5]);
    r.naturezaDentro = p[0][6];
    r.naturezaFora = p[0][7];
    r.finalidadeValor = p[0][8];
    return r;
}

struct Tributacao {
    core::Variant situacao, icms, ipi, pis, cofins, classificacao, aliquotaIcms, aliquotaPis,
        aliquotaCofins, tipoCredito, baseCredito, credPresumido, icmsDiferido;
};

// Every item of one settlement gets the tax data of the first species item of its invoices
// (complements left out).
Tributacao BuscaDadosTributacaoDevolucao(double idAcerto) {
    Tributacao t;
    const auto r = Le(
        "SELECT I.CODIGO_SITUACAO_TRIBUTARIA, I.CST_IPI, G.CODIGO_CLASSIFICACAO_FISCAL, "
        "I.ALIQUOTA_ICMS_NFE, I.CST_PIS, I.CST_COFINS, I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS, "
        "I.CODIGO_TIPO_CREDITO_PISCOFINS, I.CODIGO_BASE_CREDITO_PISCOFINS, I.CRED_PRESUMIDO_PISCOFINS "
        "FROM ORVEX_PEC.ACERTO_NOTA_FISCAL X, ORVEX_PEC.ITEM_ESPECIE_NOTA I, ORVEX_PEC.ESPECIE_GADO E, "
        "ORVEX_PEC.GRUPO_ESPECIE G "
        "WHERE X.ID_ACERTO = :A AND NVL(X.TIPO_NOTA, ' ') <> 'C' AND I.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA "
        "AND E.ID_ESPECIE_GADO (+) = I.ID_ESPECIE_GADO AND G.ID_GRUPO_ESPECIE (+) = E.ID_GRUPO_ESPECIE "
        "ORDER BY I.ID_ITEM_ESPECIE_NOTA",
        {{"A", V(idAcerto)}});
    if (r.empty()) return t;
    const auto& l = r[0];
    t.situacao = l[0];
    t.icms = l[0];
    t.ipi = l[1];
    t.classificacao = l[2];
    t.aliquotaIcms = l[3];
    t.pis = l[4];
    t.cofins = l[5];
    t.aliquotaPis = l[6];
    t.aliquotaCofins = l[7];
    t.tipoCredito = l[8];
    t.baseCredito = l[9];
    t.credPresumido = l[10];
    return t;
}

// The farm's state against the company's picks the nature of the outgoing items.
core::Variant NaturezaSaida(const Acerto& a, const Parametros& p, double empresa) {
    const auto uf = Le("SELECT CI.UF, (SELECT E.UF FROM ORVEX_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :E) "
                       "FROM ORVEX_PEC.PROPRIEDADE_RURAL P, ORVEX_FIN.CEP CE, ORVEX_FIN.CIDADE CI "
                       "WHERE P.ID_PROPRIEDADE_RURAL = :P AND CE.CEP = P.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE",
                       {{"E", V(empresa)}, {"P", a.propriedade}});
    const bool fora = !uf.empty() && T(uf[0][0]) != T(uf[0][1]);
    return fora ? p.naturezaFora : p.naturezaDentro;
}

core::Variant Texto(const std::string& s) { return s.empty() ? core::Variant() : core::Variant(s); }

}  // namespace

ContextoDevolucao ContextoDevolucaoAcerto(double idAcerto, double empresa, const core::DateTime& emissao,
                                          const core::DateTime& entrada) {
    ContextoDevolucao c;
    c.idAcerto = idAcerto;
    c.empresa = empresa;
    c.emissao = emissao;
    c.entrada = entrada;
    c.numeracao.calculoFaturamento = T(RetornaConfig("CALCULO_FATURAMENTO"));
    c.metodoPisCofins = T(RetornaConfig("METODO_PIS_COFINS"));
    const auto v = Le("SELECT NVL(CONTROLA_NUMERACAO_NOTA, 0), NVL(UTILIZA_NFE, 0), NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) "
                      "FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                      {{"E", V(empresa)}});
    if (!v.empty()) {
        c.numeracao.controlaNumeracaoNota = static_cast<int>(N(v[0][0]));
        c.numeracao.utilizaNfe = static_cast<int>(N(v[0][1]));
        c.numeracao.tipoAmbiente = static_cast<int>(N(v[0][2]));
    }
    const auto a = Le("SELECT O.TIPO_FRETE, P.NUMERO_NOTA, P.SERIE FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ORDEM_COMPRA_GADO O, "
                      "ORVEX_PEC.NOTA_FISCAL_PRODUTOR P WHERE A.ID_ACERTO = :A "
                      "AND O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO "
                      "AND P.ID_NOTA_FISCAL_PRODUTOR (+) = A.ID_NOTA_FISCAL_PRODUTOR",
                      {{"A", V(idAcerto)}});
    if (!a.empty()) {
        c.tipoFrete = T(a[0][0]);
        c.notaProdutor = a[0][1].IsNull() ? "" : core::text::FormatFloat("0", a[0][1].AsFloat());
        c.serieProdutor = T(a[0][2]);
    }
    return c;
}

bool SomarQuantidadeDevolvidaNotaEntrada(double idAcerto, double empresa) {
    return Numero("SELECT NVL(SOMA_DEVOLUCAO_NOTA_ENTRADA, 0) FROM ORVEX_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                  {{"E", V(empresa)}}) == 1 &&
           Numero("SELECT NVL(ACERTO_PESSOA_JURIDICA, 0) FROM ORVEX_PEC.ACERTO WHERE ID_ACERTO = :A",
                  {{"A", V(idAcerto)}}) == 0;
}

double PulaMilhao(double numero) {
    const std::string s = core::text::FormatFloat("0", numero);
    if (s.size() > 6 && s.substr(s.size() - 6) == "000000") return numero + 1;
    return numero;
}

NumeroNotaSaida ProximoNumeroNFSaida(const ContextoDevolucao& c, double chave) {
    if (!Base().InTransaction())
        throw core::Exception("the next devolution number is read only inside the caller's transaction");
    const Binds e{{"E", V(c.empresa)}};
    const auto v = Le("SELECT ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA, SERIE_DEVOLUCAO_ENTRADA "
                      "FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                      e);
    NumeroNotaSaida r;
    std::string serieEntrada;
    if (!v.empty()) {
        r.especie = T(v[0][0]);
        r.serie = T(v[0][1]);
        serieEntrada = T(v[0][2]);
    }
    const auto& p = c.numeracao;
    if (p.utilizaNfe == 1 && p.tipoAmbiente == 1) {
        // The counter advances only for a number that is used.
        r.numero = Numero("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(:E, 'DEM') FROM DUAL", e);
        return r;
    }
    if (p.calculoFaturamento == "METODO_A" || p.calculoFaturamento == "METODO_I") {
        r.numero = chave;
        return r;
    }
    // Two sessions must not read the same highest number.
    Executa("LOCK TABLE ORVEX_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE");
    double maior = 0;
    if (p.controlaNumeracaoNota != 0) {
        maior = Numero("SELECT NVL(MAX(N), 0) FROM ("
                       " SELECT MAX(NOTA_SAIDA) N FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                       "    AND UPPER(ESPECIE) = UPPER(:K) AND SERIE = :S"
                       " UNION ALL SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E"
                       "    AND UPPER(ESPECIE) = UPPER(:K) AND SERIE = :S AND ORIGEM IN ('D', 'F'))",
                       {{"E", V(c.empresa)}, {"K", core::Variant(r.especie)}, {"S", core::Variant(r.serie)}});
    } else {
        const std::string ramo = RamoAtividadeEmpresa(c.empresa);
        const bool porSerie = ramo == "FRIG" || ramo == "SOAP" || p.calculoFaturamento.empty();
        maior = Numero(std::string("SELECT NVL(MAX(N), 0) FROM ("
                                   " SELECT MAX(NOTA_SAIDA) N FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                                   "    AND UPPER(ESPECIE) = 'NF'") +
                           (porSerie ? " AND SERIE = :S" : "") +
                           " UNION ALL SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E"
                           "    AND ORIGEM IN ('D', 'F'))",
                       porSerie ? Binds{{"E", V(c.empresa)}, {"S", core::Variant(serieEntrada)}} : e);
    }
    r.numero = PulaMilhao(maior + 1);
    return r;
}

std::string ObservacaoDevolucaoValor(const std::string& numero, const core::DateTime& emissao) {
    return "DEVOLUCAO DE VALOR REF. NF. " + numero + " DO DIA " + core::text::FormatDateTime("dd/mm/yy", emissao);
}

void GeraDevolucao(const ContextoDevolucao& c) {
    const auto ds = Devolucoes(c.idAcerto);
    if (ds.empty() || TotalDevolucao(ds) == 0) {
        ExcluiNotaDevolucao(c.idAcerto);
        return;
    }
    if (!LeAcerto(c.idAcerto).pessoaJuridica) GeraNotaEntradaDevolucao(c);
    GeraNotaSaidaDevolucao(c);
}

void GeraNotaEntradaDevolucao(const ContextoDevolucao& c) {
    if (SomarQuantidadeDevolvidaNotaEntrada(c.idAcerto, c.empresa)) return;
    const auto ds = Devolucoes(c.idAcerto);
    const double total = TotalDevolucao(ds);
    const Acerto a = LeAcerto(c.idAcerto);
    const Parametros p = LeParametros(c.empresa);
    double seq = N(a.seqEntrada);
    if (seq != 0 && Numero("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                           {{"N", V(seq)}}) > 0) {
        Executa("UPDATE ORVEX_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = :T, VALOR_TOTAL = :T WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                {{"T", V(total)}, {"N", V(seq)}});
    } else {
        seq = ProximaSequencia("ORVEX_MAT.SQ_NOTA_ENTRADA");
        const auto v = Le("SELECT SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA FROM ORVEX_VEN.PARAMETROS "
                          "WHERE CODIGO_EMPRESA = :E",
                          {{"E", V(c.empresa)}});
        SeriesNota s;
        s.serieParametros = p.serie;
        s.serieMateriaPrima = v.empty() ? "" : T(v[0][0]);
        s.especieMateriaPrima = v.empty() ? "" : T(v[0][1]);
        s.contabilizar = 1;  // no category condition for a devolution invoice
        const NumeroNota numero = NumeraNotaNova(c.numeracao, s, seq, [&] { return ProximoNumeroNF(c.empresa, c.numeracao); });
        const auto cat = Le("SELECT FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA "
                            "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                            {{"C", Texto(p.categoriaEntrada)}});
        Executa("INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, "
                "NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_LIVRO, DATA_ENTRADA, TOTAL_PRODUTOS, VALOR_TOTAL, "
                "DESPESAS_ACESSORIAS, DESCONTOS, FRETE, PESO_BRUTO, PESO_LIQUIDO, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, "
                "ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI, OUTRAS_IPI, SENHA, ORIGEM, TIPO, "
                "CONFERIDA, SITUACAO, TIPO_FRETE, SEQUENCIAL_CATEGORIA_ENTRADA, ID_PROPRIEDADE_RURAL, "
                "OBSERVACOES_ADICIONAIS, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ) VALUES (:SEQ, :F, :E, :NUM, :SER, "
                ":ESP, :EMI, :EMI, :ENT, :T, :T, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                "ORVEX_MAT.SQ_SENHA_NOTA.NEXTVAL, 'F', 'D', 'N', 'F', :FRETE, :CAT, :P, :OBS, :FP, :DMP)",
                {{"SEQ", V(seq)},
                 {"F", V(a.fornecedor)},
                 {"E", V(c.empresa)},
                 {"NUM", core::Variant(numero.numero)},
                 {"SER", core::Variant(numero.serie)},
                 {"ESP", core::Variant(numero.especie)},
                 {"EMI", core::Variant(c.emissao)},
                 {"ENT", core::Variant(c.entrada)},
                 {"T", V(total)},
                 {"FRETE", Texto(c.tipoFrete)},
                 {"CAT", Texto(p.categoriaEntrada)},
                 {"P", a.propriedade},
                 {"OBS", Texto(p.observacao)},
                 {"FP", core::Variant(cat.empty() ? std::string("99") : T(cat[0][0]))},
                 {"DMP", cat.empty() ? core::Variant() : cat[0][1]}});
        Executa("UPDATE ORVEX_PEC.ACERTO SET SEQ_NOTA_ENTRADA_DEVOLUCAO = :N WHERE ID_ACERTO = :A",
                {{"N", V(seq)}, {"A", V(c.idAcerto)}});
    }
    Executa("DELETE FROM ORVEX_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N", {{"N", V(seq)}});
    const Tributacao t = BuscaDadosTributacaoDevolucao(c.idAcerto);
    const bool metodoB = c.metodoPisCofins == "METODO_B";
    for (const auto& d : ds) {
        const double totalItem = d.quantidade * d.valorUnitario;
        const core::Variant unidade =
            d.tipo == "C" ? Texto(p.unidade) : d.tipo == "V" ? core::Variant("UN") : core::Variant();
        auto pisCofins = [&](const core::Variant& v) { return metodoB ? v : core::Variant(); };
        auto valorPc = [&](const core::Variant& aliquota) {
            return metodoB ? V(totalItem * N(aliquota) / 100) : core::Variant();
        };
        Executa("INSERT INTO ORVEX_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE, "
                "ID_ESPECIE_GADO, DESCRICAO, VALOR_UNITARIO, VALOR_TOTAL_ITEM, CODIGO_UNIDADE_MEDIDA, "
                "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, SITUACAO_TRIBUTARIA_IPI, "
                "ID_CLASSIFICACAO_FISCAL, ALIQUOTA_ICMS, ICMS_DIFERIDO, ALIQUOTA_IPI, ALIQUOTA_IPI_NFE, "
                "SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, "
                "CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS, CRED_PRESUMIDO_PISCOFINS, "
                "BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE) VALUES ("
                "ORVEX_PEC.SQ_ITEM_DESCRICAO_NOTA.NEXTVAL, :N, :Q, :ESP, :D, :VU, :VT, :UN, :NAT, :CST, :ICMS, :IPI, "
                ":CLAS, :ALIQ, :DIF, 0, 0, :PIS, :COF, :APIS, :ACOF, :TC, :BC, :CP, :BPIS, :BCOF, :VPIS, :VCOF)",
                {{"N", V(seq)},
                 {"Q", V(d.quantidade)},
                 {"ESP", d.especie},
                 {"D", Texto(d.descricao)},
                 {"VU", V(d.valorUnitario)},
                 {"VT", V(totalItem)},
                 {"UN", unidade},
                 {"NAT", NaturezaSaida(a, p, c.empresa)},
                 {"CST", t.situacao},
                 {"ICMS", t.icms},
                 {"IPI", t.ipi},
                 {"CLAS", t.classificacao},
                 {"ALIQ", t.aliquotaIcms},
                 {"DIF", t.icmsDiferido},
                 {"PIS", pisCofins(t.pis)},
                 {"COF", pisCofins(t.cofins)},
                 {"APIS", pisCofins(t.aliquotaPis)},
                 {"ACOF", pisCofins(t.aliquotaCofins)},
                 {"TC", pisCofins(t.tipoCredito)},
                 {"BC", pisCofins(t.baseCredito)},
                 {"CP", pisCofins(t.credPresumido)},
                 {"BPIS", metodoB ? V(totalItem) : core::Variant()},
                 {"BCOF", metodoB ? V(totalItem) : core::Variant()},
                 {"VPIS", valorPc(t.aliquotaPis)},
                 {"VCOF", valorPc(t.aliquotaCofins)}});
    }
    Executa("BEGIN ORVEX_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:N, :E); END;",
            {{"N", V(seq)}, {"E", V(c.empresa)}});
}

void GeraNotaSaidaDevolucao(const ContextoDevolucao& c) {
    const auto ds = Devolucoes(c.idAcerto);
    const double total = TotalDevolucao(ds), quantidade = QuantidadeDevolvida(ds);
    const Acerto a = LeAcerto(c.idAcerto);
    const Parametros p = LeParametros(c.empresa);
    const bool porQuilo = core::text::UpperCase(p.unidade) == "KG";
    // Mixed returns: the header follows the first return.
    const std::string tipo = ds.empty() ? "" : ds.front().tipo;
    Executa("LOCK TABLE ORVEX_MAT.NOTA_ENTRADA IN ROW SHARE MODE");
    double seq = N(a.seqSaida);
    if (seq != 0 && Numero("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                           {{"N", V(seq)}}) > 0) {
        Executa("UPDATE ORVEX_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = :T, VALOR_TOTAL = :T, "
                "QUANTIDADE_VOLUMES = DECODE(:KG, 1, QUANTIDADE_VOLUMES, :Q) WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                {{"T", V(total)}, {"KG", V(porQuilo ? 1 : 0)}, {"Q", V(quantidade)}, {"N", V(seq)}});
    } else {
        seq = ProximaSequencia("ORVEX_MAT.SQ_NOTA_SAIDA");
        const NumeroNotaSaida numero = ProximoNumeroNFSaida(c, seq);
        core::Variant volumes, finalidade, observacao;
        if (tipo == "V") {
            volumes = V(0);
            finalidade = p.finalidadeValor;
            const auto nf = Le("SELECT NUMERO_NOTA, DATA_EMISSAO FROM ORVEX_PEC.NOTA_FISCAL_PRODUTOR "
                               "WHERE ID_PROPRIEDADE_RURAL = :P AND TO_CHAR(NUMERO_NOTA) = :N AND NVL(SERIE, ' ') = NVL(:S, ' ')",
                               {{"P", a.propriedade}, {"N", core::Variant(c.notaProdutor)},
                                {"S", Texto(c.serieProdutor)}});
            if (!nf.empty() && !nf[0][1].IsNull())
                observacao = core::Variant(ObservacaoDevolucaoValor(T(nf[0][0]), nf[0][1].AsDateTime()));
        } else if (!porQuilo) {
            volumes = V(quantidade);
        }
        const bool semPropriedade = a.pessoaJuridica && p.destinatarioPj == "P";
        Executa("INSERT INTO ORVEX_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ESPECIE, SERIE, NOTA_SAIDA, ORIGEM, DATA_SAIDA, "
                "DATA_EMISSAO, CODIGO_EMPRESA, TIPO_FRETE, TOTAL_PRODUTOS, VALOR_TOTAL, PESO_LIQUIDO, PESO_BRUTO, "
                "NOTA_MANUAL, ALIQUOTA_FRETE, VALOR_IPI, CODIGO_INDICE, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, "
                "ID_PROPRIEDADE_RURAL, QUANTIDADE_VOLUMES, FINALIDADE_EMISSAO, OBSERVACOES_CORPO) VALUES (:SEQ, :ESP, "
                ":SER, :NUM, 'M', :ENT, :EMI, :E, :FRETE, :T, :T, 0, 0, 0, 0, 0, :IND, :CLI, :CAT, :P, :VOL, :FIN, :OBS)",
                {{"SEQ", V(seq)},
                 {"ESP", Texto(numero.especie)},
                 {"SER", Texto(numero.serie)},
                 {"NUM", V(numero.numero)},
                 {"ENT", core::Variant(c.entrada)},
                 {"EMI", core::Variant(c.emissao)},
                 {"E", V(c.empresa)},
                 {"FRETE", Texto(c.tipoFrete)},
                 {"T", V(total)},
                 {"IND", RetornaConfig("MOEDA_NACIONAL")},
                 {"CLI", a.entidade},
                 {"CAT", Texto(p.categoriaSaida)},
                 {"P", semPropriedade ? core::Variant() : a.propriedade},
                 {"VOL", volumes},
                 {"FIN", finalidade},
                 {"OBS", observacao}});
        Executa("UPDATE ORVEX_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = :N WHERE ID_ACERTO = :A",
                {{"N", V(seq)}, {"A", V(c.idAcerto)}});
    }
    Executa("DELETE FROM ORVEX_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", V(seq)}});
    const Tributacao t = BuscaDadosTributacaoDevolucao(c.idAcerto);
    const core::Variant natureza = NaturezaSaida(a, p, c.empresa);
    const bool metodoB = c.metodoPisCofins == "METODO_B";
    auto pisCofins = [&](const core::Variant& v) { return metodoB ? v : core::Variant(); };
    for (const auto& d : ds) {
        const bool semEspecie = d.especie.IsNull() || N(d.especie) == 0;
        const double valor = d.tipo == "V" ? d.valorTotal : d.quantidade * d.valorUnitario;
        Executa("INSERT INTO ORVEX_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "ID_ESPECIE_GADO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, INSS, IRRF, ISS, IPI, "
                "REDUCAO_BASE_ICMS, DESCONTO_PERCENTUAL, DESCONTO_VALOR, IPI_VALOR, CSLL, CODIGO_UNIDADE_MEDIDA, "
                "CODIGO_NCM, TIPO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS, "
                "SITUACAO_TRIBUTARIA_IPI, ICMS, ICMS_DIFERIDO, TIPO_DEVOLUCAO, SITUACAO_TRIBUTARIA_PIS, "
                "SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, "
                "CODIGO_TIPO_CREDITO_PISCOFINS, CODIGO_BASE_CREDITO_PISCOFINS, CRED_PRESUMIDO_PISCOFINS) VALUES ("
                "ORVEX_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :N, :ESP, :D, :Q, :PESO, :VU, :VT, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                ":UN, NULL, 'P', :NAT, :CST, :ICMS, :IPI, :ALIQ, :DIF, :TIPO, :PIS, :COF, :APIS, :ACOF, :TC, :BC, :CP)",
                {{"N", V(seq)},
                 {"ESP", semEspecie ? core::Variant() : d.especie},
                 {"D", Texto(d.descricao)},
                 {"Q", V(porQuilo ? 0 : d.quantidade)},
                 {"PESO", V(porQuilo ? d.quantidade : 0)},
                 {"VU", V(d.valorUnitario)},
                 {"VT", V(valor)},
                 {"UN", d.tipo == "V" ? core::Variant("UN") : Texto(p.unidade)},
                 {"NAT", natureza},
                 {"CST", t.situacao},
                 {"ICMS", t.icms},
                 {"IPI", t.ipi},
                 {"ALIQ", t.aliquotaIcms},
                 {"DIF", t.icmsDiferido},
                 {"TIPO", Texto(d.tipo)},
                 {"PIS", metodoB ? core::Variant("49") : core::Variant()},
                 {"COF", metodoB ? core::Variant("49") : core::Variant()},
                 {"APIS", pisCofins(t.aliquotaPis)},
                 {"ACOF", pisCofins(t.aliquotaCofins)},
                 {"TC", pisCofins(t.tipoCredito)},
                 {"BC", pisCofins(t.baseCredito)},
                 {"CP", pisCofins(t.credPresumido)}});
    }
    const core::Variant especieVolumes =
        porQuilo ? core::Variant()
                 : Valor("SELECT MAX(G.DESCRICAO) FROM ORVEX_MAT.ITEM_NOTA_SERVICO I, ORVEX_PEC.ESPECIE_GADO E, "
                         "ORVEX_PEC.GRUPO_ESPECIE G WHERE I.SEQUENCIAL_NOTA_SAIDA = :N "
                         "AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE",
                         {{"N", V(seq)}});
    Executa("UPDATE ORVEX_MAT.NOTA_SAIDA SET SITUACAO = 'G', ESPECIE_VOLUMES = :EV WHERE SEQUENCIAL_NOTA_SAIDA = :N",
            {{"EV", especieVolumes}, {"N", V(seq)}});
    Executa("BEGIN ORVEX_MAT.PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO(1, :N); END;", {{"N", V(seq)}});
    if (seq > 0)
        Executa("BEGIN ORVEX_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO(:N); END;", {{"N", V(seq)}});
    if (!a.pessoaJuridica)
        Executa("BEGIN ORVEX.PKG_RPL.ENABLE_REPLICATION_MODE; "
                "UPDATE ORVEX_PEC.ACERTO_FORMA_PAGAMENTO SET VALOR_ABATIMENTO_DEV = :T WHERE ID_ACERTO = :A; "
                "ORVEX.PKG_RPL.DISABLE_REPLICATION_MODE; END;",
                {{"T", V(total)}, {"A", V(c.idAcerto)}});
}

std::string TextoDocumentosAcerto() {
    // The situation without an e-document: an outgoing invoice printed ("I") or an incoming one
    // marked printed stands as issued; a devolution invoice just generated does not.
    return "SELECT DECODE(NF.EMITENTE, 0, 'Próprio', 'Terceiro') EMITENTE, X.ES ENTRADASAIDA,"
           "       X.ESPECIE MODELO_DOCUMENTO, X.ESPECIE, X.SERIE, X.NOTA,"
           "       DECODE(NVL(NF.SITUACAO, X.SIT), 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada',"
           "              'X', 'Cancelada', 'D', 'Digitação', 'Processamento') DESC_SITUCAO,"
           "       NULL DESCRICAO_FORMA_EMISSAO, X.CATEGORIA, X.DATA_EMISSAO, X.DATAES DATAENTRADASAIDA, X.VALOR_TOTAL,"
           "       NULL CRIACAO, X.TIPO_NOTA, DECODE(X.SIT, 'X', 'X', NVL(NF.SITUACAO, X.SIT)) SITUACAO"
           "  FROM ("
           " SELECT 'S' ES, S.ESPECIE, S.SERIE, S.NOTA_SAIDA NOTA, NULL CATEGORIA, S.DATA_EMISSAO, S.DATA_SAIDA DATAES,"
           "        S.VALOR_TOTAL, 'D' TIPO_NOTA, S.ID_NOTA_FISCAL,"
           "        DECODE(S.SITUACAO, 'I', 'A', 'R', 'G', 'C', 'C', 'D') SIT"
           "   FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_SAIDA S"
           "  WHERE A.ID_ACERTO = :ID_ACERTO AND S.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO"
           " UNION ALL"
           " SELECT 'S', S.ESPECIE, S.SERIE, S.NOTA_SAIDA, NULL, S.DATA_EMISSAO, S.DATA_SAIDA, S.VALOR_TOTAL, 'D',"
           "        S.ID_NOTA_FISCAL, 'X'"
           "   FROM ORVEX_PEC.ACERTO_NOTA_CANCELADA K, ORVEX_MAT.NOTA_SAIDA S"
           "  WHERE K.ID_ACERTO = :ID_ACERTO AND S.SEQUENCIAL_NOTA_SAIDA = K.SEQUENCIAL_NOTA_SAIDA"
           " UNION ALL"
           " SELECT 'E', N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, C.DESCRICAO, N.DATA_EMISSAO, N.DATA_ENTRADA, N.VALOR_TOTAL,"
           "        'D', N.ID_NOTA_FISCAL,"
           "        DECODE(N.SITUACAO, 'C', 'C', 'R', 'G', DECODE(N.USO_INTERNO, 'I', 'A', 'D'))"
           "   FROM ORVEX_PEC.ACERTO A, ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C"
           "  WHERE A.ID_ACERTO = :ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO"
           "    AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA"
           " UNION ALL"
           " SELECT 'E', N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, C.DESCRICAO, N.DATA_EMISSAO, N.DATA_ENTRADA, N.VALOR_TOTAL,"
           "        Y.TIPO_NOTA, N.ID_NOTA_FISCAL,"
           "        DECODE(Y.TIPO_NOTA, 'X', 'X', DECODE(N.SITUACAO, NULL, 'A', 'F', 'A', 'R', 'G', 'D'))"
           "   FROM (SELECT A.SEQUENCIAL_NOTA_ENTRADA SEQ, 'F' TIPO_NOTA FROM ORVEX_PEC.ACERTO A"
           "          WHERE A.ID_ACERTO = :ID_ACERTO AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN"
           "                                                         WHERE AN.ID_ACERTO = A.ID_ACERTO)"
           "         UNION SELECT AN.SEQUENCIAL_NOTA_ENTRADA, 'F' FROM ORVEX_PEC.ACERTO_NOTA_FISCAL AN"
           "          WHERE AN.ID_ACERTO = :ID_ACERTO"
           "         UNION SELECT A.SEQUENCIAL_NOTA_COMPLEMENTO, 'C' FROM ORVEX_PEC.ACERTO A"
           "          WHERE A.ID_ACERTO = :ID_ACERTO"
           "         UNION SELECT K.SEQUENCIAL_NOTA_ENTRADA, 'X' FROM ORVEX_PEC.ACERTO_NOTA_CANCELADA K"
           "          WHERE K.ID_ACERTO = :ID_ACERTO) Y,"
           "        ORVEX_MAT.NOTA_ENTRADA N, ORVEX_MAT.CATEGORIA_NOTA_ENTRADA C"
           "  WHERE N.SEQUENCIAL_NOTA_ENTRADA = Y.SEQ"
           "    AND C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA) X,"
           "       ORVEX_NFE.NOTA_FISCAL NF"
           " WHERE NF.ID_NOTA_FISCAL (+) = X.ID_NOTA_FISCAL"
           " ORDER BY X.TIPO_NOTA DESC, X.NOTA";
}

void ExcluiNotaDevolucao(double idAcerto) {
    for (const auto& d : Le(TextoDocumentosAcerto(), {{"ID_ACERTO", V(idAcerto)}}))
        if (T(d[13]) == "D" && T(d[14]) == "A")
            throw AvisoDevolucao("A NF de Devolução (" + T(d[5]) +
                                 ") já foi impressa, portanto não pode ser excluída.\r"
                                 "Caso deseje excluí-la, por favor cancele-a primeiro");
    ExcluiNotaDevolucaoSaida(idAcerto);
    ExcluiNotaDevolucaoEntrada(idAcerto);
}

namespace {

// One devolution invoice and the rows that hang from it; the warning when it is printed.
struct NotaDevolucao {
    const char* ligacao;    // the settlement's column naming it
    const char* situacao;   // its state: "C" and "R" as stored, "I" printed
    const char* tabela;     // with the key column
    const char* chave;
    const char* filhas[2];  // taxation and items
    const char* aviso;
};

const NotaDevolucao kEntrada{"SEQ_NOTA_ENTRADA_DEVOLUCAO",
                             "DECODE(N.SITUACAO, 'C', 'C', 'R', 'R', N.USO_INTERNO)",
                             "ORVEX_MAT.NOTA_ENTRADA",
                             "SEQUENCIAL_NOTA_ENTRADA",
                             {"ORVEX_MAT.TRIBUTACAO_ENTRADA", "ORVEX_PEC.ITEM_DESCRICAO_NOTA"},
                             "Atenção! A Nota de Devolução (Entrada) está impressa, portanto não pode ser excluída!.\r"
                             "Para prosseguir, cancele e depois exclua a Nota de Devolução (Entrada) do Acerto."};
const NotaDevolucao kSaida{"SEQ_NOTA_SAIDA_DEVOLUCAO",
                           "N.SITUACAO",
                           "ORVEX_MAT.NOTA_SAIDA",
                           "SEQUENCIAL_NOTA_SAIDA",
                           {"ORVEX_FIS.TRIBUTACAO_SAIDA", "ORVEX_MAT.ITEM_NOTA_SERVICO"},
                           "Atenção! A Nota de Devolução (Saída) está impressa, portanto não poderá ser excluída!.\r"
                           "Para prosseguir, cancele e depois exclua a Nota de Devolução (Saída) do Acerto."};

// A printed invoice stays (warning); a cancelled or denied one is only unlinked; any other goes
// with its taxation and items.
void ExcluiNota(double idAcerto, const NotaDevolucao& d) {
    const std::string t(d.tabela), k(d.chave), l(d.ligacao);
    const auto n = Le("SELECT N." + k + ", " + d.situacao + " FROM ORVEX_PEC.ACERTO A, " + t +
                          " N WHERE A.ID_ACERTO = :A AND N." + k + " = A." + l,
                      {{"A", V(idAcerto)}});
    const std::string s = n.empty() ? "" : T(n[0][1]);
    if (s == "I") throw AvisoDevolucao(d.aviso);
    Executa("UPDATE ORVEX_PEC.ACERTO SET " + l + " = NULL WHERE ID_ACERTO = :A", {{"A", V(idAcerto)}});
    if (n.empty() || s == "C" || s == "R") return;
    const Binds nota{{"N", n[0][0]}};
    for (const char* filha : d.filhas) Executa(std::string("DELETE FROM ") + filha + " WHERE " + k + " = :N", nota);
    Executa("DELETE FROM " + t + " WHERE " + k + " = :N", nota);
}

}  // namespace

void ExcluiNotaDevolucaoEntrada(double idAcerto) { ExcluiNota(idAcerto, kEntrada); }

void ExcluiNotaDevolucaoSaida(double idAcerto) { ExcluiNota(idAcerto, kSaida); }

}  // namespace faturamento

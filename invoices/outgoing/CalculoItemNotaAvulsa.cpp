#include "invoices/outgoing/CalculoItemNotaAvulsa.h"

#include <cfenv>
#include <cmath>

#include "framework/Funcoes.h"

namespace notas_saida {

namespace {

double calculo_item_pot10(int casas) { return std::pow(10.0, casas); }

std::string calculo_item_maiusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool calculo_item_por_quantidade(bool agri, const std::string& unidade) {
    return agri || calculo_item_maiusculas(unidade) != "KG";
}

// Writes both discount columns for the gross value and answers the discount.
double calculo_item_desconto(ValoresItem& item, double bruto, const std::string& campo) {
    if (campo == "VALOR") {
        // A zero gross value has no percentage (the division would store an infinity).
        item.descontoPercentual =
            item.descontoValor > 0 && bruto != 0 ? item.descontoValor * 100 / bruto : 0;
        return item.descontoValor;
    }
    if (campo == "PERC") {
        item.descontoValor = item.descontoPercentual > 0 ? item.descontoPercentual * bruto / 100 : 0;
        return item.descontoValor;
    }
    item.descontoPercentual = 0;
    item.descontoValor = 0;
    return 0;
}

double calculo_item_round2(double v) { return RedondaValores(v, 2); }

void calculo_item_zera_difal(ValoresItem& item) {
    item.valorRemetente = 0;
    item.valorDestino = 0;
    item.valorCombatePobreza = 0;
}

}  // namespace

double Truncar(double valor) {
    double inteiro = std::trunc(valor);
    double t = (valor - inteiro) * 100 + 0.0001;
    double centavos = std::trunc(t) / 100;
    double terceira = std::trunc((t - std::trunc(t)) * 10);
    return inteiro + centavos + (terceira >= 5 ? 0.01 : 0);
}

double RedondaValores(double vr, unsigned char casas) {
    return TruncaDecimais(casas, vr);
}

int CasasArredondamento(int codigoPaisEmpresa, const std::string& codigoIndiceNota,
                        const std::string& moedaNacional) {
    return codigoPaisEmpresa == 5860 && codigoIndiceNota == moedaNacional ? 0 : 2;
}

double ArredondaComoServidor(double valor, int casas) {
    double f = calculo_item_pot10(casas);
    return std::round(valor * f) / f;
}

ResultadoValorTotal CalculaValorTotal(ValoresItem& item, const ContextoValorTotal& ctx) {
    auto arredonda = [&](double v) { return ctx.arredondaValor ? ctx.arredondaValor(v) : ArredondaComoServidor(v, 2); };
    ResultadoValorTotal r;
    double n = ctx.totalProdutosNota;
    item.valorTotal = calculo_item_por_quantidade(ctx.agri, item.unidade) ? item.quantidade * item.valorUnitario
                                                                          : Truncar(item.peso * item.valorUnitario);
    const double g = item.valorTotal;
    const double d = calculo_item_desconto(item, g, ctx.campoDesconto);
    n -= d;
    if (n == 0) n = g;
    r.valorTotalProdutosNota = n;
    const double liquido = g - d;
    const double proporcao = liquido != 0 && n != 0 ? liquido * 100 / n : 0;
    const double e = ctx.despesasNota * proporcao / 100;
    const double ipi = item.ipi != 0 ? item.ipi / 100 * (g + e - d) : item.ipiValor;
    item.valorTotal = ctx.descontoNoTotal ? g - d : g;

    if (!ctx.complementar) {
        item.baseCalculoIpi = g + e - d;
        item.ipiValor = ipi;
        double cheia = ipi + (g - d + e);
        r.baseCheia = cheia;
        r.temBaseCheia = true;
        item.baseCalculoIcms = cheia - calculo_item_round2(cheia * item.reducaoBaseIcms / 100);
        item.valorIcmsNfe = item.icms * item.baseCalculoIcms / 100;
        item.baseCalculoPis = g - d;
        item.valorPis = item.aliquotaPis * item.baseCalculoPis / 100;
        item.baseCalculoCofins = g - d;
        item.valorCofins = item.aliquotaCofins * item.baseCalculoCofins / 100;
        if ((item.baseUfDestino > 0 || item.aliqInternaDestino > 0) && ctx.alterou) {
            item.baseUfDestino = cheia;
            if (ctx.contribuinteConsumidorFinal) {
                double aliq = AliquotaBaseDupla(item.aliqInternaDestino, item.percentualCombatePobreza);
                if (aliq < 1) item.baseUfDestino = (item.baseUfDestino - item.valorIcmsNfe) / (1 - aliq);
            }
        }
        if (item.icmsDiferido > 0) item.valorIcmsNfe = (1 - item.icmsDiferido / 100) * item.valorIcmsNfe;
    }

    const double b = ipi + (g - d + e);
    const double reducao = calculo_item_round2(b * item.reducaoBaseIcms / 100);
    if (item.icms == 0) {
        item.valorIcmsNfe = 0;
        item.baseCalculoIcms = arredonda(b - reducao);
        r.baseCheia = b;
        r.temBaseCheia = true;
    } else if (!ctx.complementar || g > 0) {
        double iva = ctx.layoutIva ? arredonda((b - reducao) * item.icms / 100) : 0;
        item.baseCalculoIcms = arredonda(b - reducao - iva);
        item.valorIcmsNfe = arredonda((b - reducao) * item.icms / 100);
        if (item.icmsDiferido > 0) item.valorIcmsNfe *= (1 - item.icmsDiferido / 100);
        r.baseCheia = b;
        r.temBaseCheia = true;
    }

    // A complementary item's PIS and COFINS bases are typed: taking the deduction off them on
    // every recalculation would shrink them each time.
    if (!ctx.complementar) {
        double dPis = (ctx.deducoes.icmsPis ? item.valorIcmsNfe : 0) +
                      (ctx.deducoes.fecpPis ? item.valorCombatePobreza : 0);
        double dCofins = (ctx.deducoes.icmsCofins ? item.valorIcmsNfe : 0) +
                         (ctx.deducoes.fecpCofins ? item.valorCombatePobreza : 0);
        if (dPis > 0) {
            item.baseCalculoPis -= dPis;
            item.valorPis = item.aliquotaPis * item.baseCalculoPis / 100;
        }
        if (dCofins > 0) {
            item.baseCalculoCofins -= dCofins;
            item.valorCofins = item.aliquotaCofins * item.baseCalculoCofins / 100;
        }
    }
    item.despesasAcessorias = e;
    return r;
}

bool CalculaValorUnitario(ValoresItem& item, const ContextoValorUnitario& ctx) {
    const double t = item.valorTotal;
    const double d = calculo_item_desconto(item, t, ctx.campoDesconto);
    const double n = ctx.valorTotalProdutosNota != 0 ? ctx.valorTotalProdutosNota : t;
    const double proporcao = t != 0 && n != 0 ? t * 100 / n : 0;
    const double e = ctx.despesasNota * proporcao / 100;
    const double bruto = d + t - e;
    if (calculo_item_por_quantidade(ctx.agri, item.unidade)) {
        if (item.quantidade != 0) item.valorUnitario = bruto / item.quantidade;
    } else if (item.peso != 0) {
        item.valorUnitario = Truncar(bruto / item.peso);
    }
    if (item.ipi != 0) item.ipiValor = bruto * item.ipi / 100;
    item.despesasAcessorias = e;
    if (ctx.servicoEletronico) CalculaISS(item);
    if (item.baseUfDestino > 0 && ctx.alterou) {
        item.baseUfDestino = ctx.baseCheia;
        return item.aliqInternaDestino > 0 && item.valorDestino > 0;
    }
    return false;
}

void CalculaISS(ValoresItem& item) {
    item.baseCalculoIss = item.valorTotal;
    item.valorIss = item.iss > 0 ? item.iss / 100 * item.valorTotal : 0;
}

double AliquotaBaseDupla(double aliqInterna, double percentualFcp) {
    double r = (percentualFcp + aliqInterna) / 100;
    if (r >= 1 && aliqInterna < 100) r = aliqInterna / 100;
    return r;
}

bool CalculaDifal(ValoresItem& item, const ParteDifal& parte) {
    std::string forma = parte.formaGrupo;
    if (item.percentualPartilhaNulo || item.percentualPartilha <= 0) {
        item.percentualPartilha = 100;
        item.percentualPartilhaNulo = false;
    }
    if (!(item.aliqInternaDestino > 0 && item.icms > 0 && item.percentualPartilha > 0)) {
        calculo_item_zera_difal(item);
        item.formaCalculoDifal = forma;
        return false;
    }
    if (item.percentualCombatePobreza <= 0) item.percentualCombatePobreza = 0;
    item.aliquotaInter = item.icms;

    bool avisa = false;
    const bool ccf = parte.contribuinteConsumidorFinal;
    if (parte.naoContribuinte || (forma == "U" && ccf)) {
        forma = "U";
        item.baseUfDestino = item.baseCalculoIcms;
        double b = item.baseUfDestino;
        if (item.aliqReducaoDestino > 0) b = TruncaDecimais(2, b - item.aliqReducaoDestino * b / 100);
        double dif = calculo_item_round2(item.aliqInternaDestino / 100 * b) - item.valorIcmsNfe;
        item.valorDestino = calculo_item_round2(item.percentualPartilha / 100 * dif);
        item.valorRemetente = calculo_item_round2((100 - item.percentualPartilha) / 100 * dif);
        item.valorCombatePobreza = item.percentualCombatePobreza > 0
                                       ? calculo_item_round2(item.percentualCombatePobreza / 100 * item.baseUfDestino)
                                       : 0;
    } else if (forma == "D" && ccf) {
        double v = calculo_item_round2(item.valorTotal - item.valorIcmsNfe);
        if (item.aliqReducaoDestino > 0) v = calculo_item_round2(v - item.aliqReducaoDestino * v / 100);
        double r = AliquotaBaseDupla(item.aliqInternaDestino, item.percentualCombatePobreza);
        // A rate of 100 % or more has no base "by dentro": keep the net value.
        item.baseUfDestino = r < 1 ? calculo_item_round2(v / (1 - r)) : v;
        double dif = calculo_item_round2(item.baseUfDestino * r) -
                     calculo_item_round2(item.valorTotal * item.aliquotaInter / 100);
        item.valorCombatePobreza = item.percentualCombatePobreza > 0
                                       ? calculo_item_round2(item.valorTotal * item.percentualCombatePobreza / 100)
                                       : 0;
        item.valorDestino = calculo_item_round2((dif - item.valorCombatePobreza) * item.percentualPartilha / 100);
        item.valorRemetente = calculo_item_round2((dif - item.valorCombatePobreza) - item.valorDestino);
    } else {
        item.baseUfDestino = 0;
        calculo_item_zera_difal(item);
        avisa = forma.empty() || forma == "N";
        forma = "N";
    }
    if (item.valorDestino == 0) forma = "N";
    item.formaCalculoDifal = forma;
    return avisa;
}

bool CfopComDifal(const std::string& cfop) {
    return !cfop.empty() && (cfop[0] == '6' || cfop[0] == '7');
}

CamposSituacao AplicaSituacao(ValoresItem& item, const TiposSituacao& t, const ContextoSituacao& ctx) {
    CamposSituacao c;
    const bool icmsTributado = t.icms == 1;
    const bool mantemIcms = ctx.transferenciaIcms && item.icms > 0;
    c.icmsBaseComplementar = ctx.complementar;
    if (icmsTributado) {
        c.icmsReducao = t.icmsReducao != 0;
        if (!c.icmsReducao) item.reducaoBaseIcms = 0;
        c.icmsAliquota = true;
        c.icmsValorComplementar = ctx.complementar;
    } else if (!mantemIcms) {
        item.icms = 0;
        item.valorIcmsNfe = 0;
        item.reducaoBaseIcms = 0;
        item.aliquotaIcmsNfe = 0;
    }

    if (t.icmsSt) {
        c.st = true;
        if (item.aliquotaIcmsSt <= 0) {
            item.aliquotaIcmsSt = 0;
            item.reducaoBaseIcmsSt = 0;
            item.valorIcmsSt = 0;
            item.baseIcmsStRetido = 0;
            item.aliquotaRedIcmsStRetido = 0;
            item.aliquotaIcmsStRetido = 0;
            item.valorIcmsStRetido = 0;
        }
        if (icmsTributado) {
            c.stReducaoComplementar = t.icmsReducao != 0;
            if (!c.stReducaoComplementar) item.reducaoBaseIcmsSt = 0;
            c.stValoresComplementar = true;
        } else {
            item.aliquotaIcmsSt = 0;
            item.reducaoBaseIcmsSt = 0;
            item.valorIcmsSt = 0;
        }
    } else {
        item.baseCalculoIcmsSt = 0;
        item.aliquotaIcmsSt = 0;
        item.reducaoBaseIcmsSt = 0;
        item.valorIcmsSt = 0;
    }

    c.ipiBaseComplementar = ctx.complementar;
    if (t.ipi != 1 || t.ipiAliquotaZero) {
        item.ipi = 0;
        item.ipiValor = 0;
        item.valorIpiNfe = 0;
        item.aliquotaIpiNfe = 0;
        c.ipiZerado = true;
    } else {
        c.ipiAliquota = true;
    }

    if (ctx.metodoA) {
        bool pisOutro = false;
        if (t.pis == 1 && !t.pisAliquotaZero) {
            c.pisAliquota = true;
        } else if (t.pis == 2 || t.pis == 3) {
            item.aliquotaPis = 0;
            item.valorPis = 0;
        } else {
            item.aliquotaPis = 0;
            item.valorPis = 0;
            item.baseCalculoPis = 0;
            pisOutro = true;
        }
        const int cofins = pisOutro ? t.pis : t.cofins;
        if (cofins == 1 && !t.cofinsAliquotaZero) {
            c.cofinsAliquota = true;
        } else if (cofins == 2 || cofins == 3) {
            item.aliquotaCofins = 0;
            item.valorCofins = 0;
        } else {
            item.aliquotaCofins = 0;
            item.valorCofins = 0;
            item.baseCalculoCofins = 0;
        }
    } else if (ctx.complementar) {
        c.pisCofinsSituacao = true;
        c.pisAliquota = !t.pisAliquotaZero;
        c.cofinsAliquota = !t.cofinsAliquotaZero;
    }

    if (icmsTributado) {
        c.ivaAliquota = true;
        c.ivaBaseValor = ctx.complementar;
        c.ivaBase = ctx.complementar;
    } else {
        c.ivaBase = ctx.complementar;
    }
    c.icmsNormal090 = ctx.transferenciaIcms && t.codigoIcms == "090";
    return c;
}

bool ComparaComPeso(const std::string& unidade) { return unidade == "KG"; }

std::string RecusaQuantidadeExportada(double totalExportado, const std::string& textoTotal,
                                      double quantidadeItem, const std::string& textoQuantidade) {
    const double diferenca = totalExportado - quantidadeItem;
    if (diferenca == 0) return {};
    std::string inicio = diferenca > 0
        ? "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da Nota! Quantidade exportada:"
        : "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da Nota! Quantidade exportada:";
    return inicio + textoTotal + ", Quantidade do item:" + textoQuantidade + ".  Por Favor verifique!";
}

}  // namespace notas_saida

-- The Oracle SQL functions of the embedded server, for a database kept on PostgreSQL.
-- Values as the front keeps them: a DATE is a day number (double precision, 0 = 30/12/1899),
-- a NUMBER is numeric, '' is Null. What the session decides (NLS formats, user, a fixed clock)
-- comes from the orvex.* settings of the connection. Failures raise SQLSTATE ORA00 with the
-- ORA text as message, which the storage turns back into the ORA error.
-- Nothing is IMMUTABLE: the planner would run such a call on constants ahead of time, and fail
-- a statement whose CASE never reaches it.
CREATE SCHEMA IF NOT EXISTS ora;

-- ---------------------------------------------------------------- plumbing

CREATE OR REPLACE FUNCTION ora.ora__fail(code integer, msg text) RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RAISE EXCEPTION USING ERRCODE = 'ORA00', MESSAGE = format('ORA-%s: %s', lpad(code::text, 5, '0'), msg);
END $$;

CREATE OR REPLACE FUNCTION ora.ora__setting(name text, fallback text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('orvex.' || name, true), ''), fallback)
$$;

-- The statement triggers of a table with a keyed row hook: the keys of the rows the statement
-- wrote (TG_ARGV[0] names the key column) go to the session's ora_hook_keys, which the server
-- empties after the statement. A row rewritten with the values it had is no change. A session
-- without that table (another program) records nothing.
CREATE OR REPLACE FUNCTION ora.ora__hook_keys() RETURNS trigger LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF to_regclass('pg_temp.ora_hook_keys') IS NULL THEN RETURN NULL; END IF;
  IF TG_OP = 'INSERT' THEN
    EXECUTE format('INSERT INTO pg_temp.ora_hook_keys SELECT DISTINCT %1$I::text FROM ora_new WHERE %1$I IS NOT NULL', TG_ARGV[0]);
  ELSIF TG_OP = 'DELETE' THEN
    EXECUTE format('INSERT INTO pg_temp.ora_hook_keys SELECT DISTINCT %1$I::text FROM ora_old WHERE %1$I IS NOT NULL', TG_ARGV[0]);
  ELSE
    EXECUTE format('INSERT INTO pg_temp.ora_hook_keys SELECT DISTINCT %1$I::text FROM ((SELECT * FROM ora_old EXCEPT ALL '
                   'SELECT * FROM ora_new) UNION ALL (SELECT * FROM ora_new EXCEPT ALL SELECT * FROM ora_old)) d '
                   'WHERE %1$I IS NOT NULL', TG_ARGV[0]);
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__date_format() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__setting('nls_date_format', 'DD/MM/YYYY')
$$;
CREATE OR REPLACE FUNCTION ora.ora__language() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__setting('nls_date_language', 'BRAZILIAN PORTUGUESE')
$$;
CREATE OR REPLACE FUNCTION ora.ora__dec() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT substr(ora.ora__setting('nls_numeric_characters', ',.'), 1, 1)
$$;
CREATE OR REPLACE FUNCTION ora.ora__grp() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(substr(ora.ora__setting('nls_numeric_characters', ',.'), 2, 1), ''), '.')
$$;

-- Case of ASCII and the Latin-1 letters, as the front maps them (not the database's locale).
CREATE OR REPLACE FUNCTION ora.ora__upper(s text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT translate(s, 'abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿšœž',
                      'ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŠŒŽ')
$$;
CREATE OR REPLACE FUNCTION ora.ora__lower(s text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT translate(s, 'ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŠŒŽ',
                      'abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿšœž')
$$;

-- ---------------------------------------------------------------- calendar on the day numbers

CREATE OR REPLACE FUNCTION ora.ora__days(y bigint, m integer, d integer) RETURNS bigint LANGUAGE plpgsql STABLE AS $$
DECLARE era bigint; yoe bigint; doy bigint; doe bigint;
BEGIN
  IF m <= 2 THEN y := y - 1; END IF;
  era := (CASE WHEN y >= 0 THEN y ELSE y - 399 END) / 400;
  yoe := y - era * 400;
  doy := (153 * (m + CASE WHEN m > 2 THEN -3 ELSE 9 END) + 2) / 5 + d - 1;
  doe := yoe * 365 + yoe / 4 - yoe / 100 + doy;
  RETURN era * 146097 + doe - 719468 + 25569;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__civil(serial bigint, OUT y integer, OUT m integer, OUT d integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE z bigint; era bigint; doe bigint; yoe bigint; doy bigint; mp bigint;
BEGIN
  z := serial - 25569 + 719468;
  era := (CASE WHEN z >= 0 THEN z ELSE z - 146096 END) / 146097;
  doe := z - era * 146097;
  yoe := (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  doy := doe - (365 * yoe + yoe / 4 - yoe / 100);
  mp := (5 * doy + 2) / 153;
  d := doy - (153 * mp + 2) / 5 + 1;
  m := CASE WHEN mp < 10 THEN mp + 3 ELSE mp - 9 END;
  y := yoe + era * 400 + CASE WHEN m <= 2 THEN 1 ELSE 0 END;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__leap(y integer) RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT (y % 4 = 0 AND y % 100 <> 0) OR y % 400 = 0
$$;
CREATE OR REPLACE FUNCTION ora.ora__days_in(y integer, m integer) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN m = 2 AND ora.ora__leap(y) THEN 29 ELSE (ARRAY[31,28,31,30,31,30,31,31,30,31,30,31])[m] END
$$;

-- Day numbers of 1 January -4712 and of 1 January 10000. Null is no date, and no error: an empty
-- date field is written and read as Null.
CREATE OR REPLACE FUNCTION ora.ora__check_range(v double precision) RETURNS void LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF v IS NOT NULL AND NOT (v >= -2414981 AND v < 2958466) THEN
    PERFORM ora.ora__fail(1841, '(full) year must be between -4713 and +9999, and not be 0');
  END IF;
END $$;

-- PostgreSQL's dates are the same proleptic calendar, with 1 BC where the day numbers have year 0.
CREATE OR REPLACE FUNCTION ora.ora__decode(v double precision, OUT y integer, OUT m integer, OUT d integer,
  OUT hh integer, OUT mi integer, OUT ss integer) LANGUAGE plpgsql STABLE AS $$
DECLARE day double precision; secs integer; dt date;
BEGIN
  PERFORM ora.ora__check_range(v);
  day := floor(v);
  secs := round(((v - day) * 86400.0)::numeric);
  IF secs >= 86400 THEN day := day + 1; secs := secs - 86400; END IF;
  dt := date '1899-12-30' + day::integer;
  y := extract(year FROM dt);
  IF y < 0 THEN y := y + 1; END IF;
  m := extract(month FROM dt);
  d := extract(day FROM dt);
  hh := secs / 3600; mi := secs / 60 % 60; ss := secs % 60;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__encode(y integer, m integer, d integer, hh integer, mi integer, ss integer)
RETURNS double precision LANGUAGE plpgsql STABLE AS $$
DECLARE day double precision := ora.ora__days(y, m, d);
BEGIN
  PERFORM ora.ora__check_range(day);
  RETURN day + (hh * 3600 + mi * 60 + ss) / 86400.0::double precision;
END $$;

-- 1 = Sunday: 30/12/1899 was a Saturday.
CREATE OR REPLACE FUNCTION ora.ora__dow(v double precision) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT ((floor(v)::bigint + 6) % 7 + 7)::integer % 7 + 1
$$;

CREATE OR REPLACE FUNCTION ora.ora__names(language text, kind text) RETURNS text[] LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN upper(language) LIKE '%PORTUG%' OR upper(language) LIKE '%BRAZIL%' THEN
      CASE kind
        WHEN 'MONTH' THEN ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO','OUTUBRO','NOVEMBRO','DEZEMBRO']
        WHEN 'MON' THEN ARRAY['JAN','FEV','MAR','ABR','MAI','JUN','JUL','AGO','SET','OUT','NOV','DEZ']
        WHEN 'DAY' THEN ARRAY['DOMINGO','SEGUNDA-FEIRA','TERÇA-FEIRA','QUARTA-FEIRA','QUINTA-FEIRA','SEXTA-FEIRA','SÁBADO']
        ELSE ARRAY['DOM','SEG','TER','QUA','QUI','SEX','SÁB'] END
    WHEN upper(language) LIKE '%SPANISH%' OR upper(language) LIKE '%ESPA%' THEN
      CASE kind
        WHEN 'MONTH' THEN ARRAY['ENERO','FEBRERO','MARZO','ABRIL','MAYO','JUNIO','JULIO','AGOSTO','SEPTIEMBRE','OCTUBRE','NOVIEMBRE','DICIEMBRE']
        WHEN 'MON' THEN ARRAY['ENE','FEB','MAR','ABR','MAY','JUN','JUL','AGO','SEP','OCT','NOV','DIC']
        WHEN 'DAY' THEN ARRAY['DOMINGO','LUNES','MARTES','MIÉRCOLES','JUEVES','VIERNES','SÁBADO']
        ELSE ARRAY['DOM','LUN','MAR','MIÉ','JUE','VIE','SÁB'] END
    ELSE
      CASE kind
        WHEN 'MONTH' THEN ARRAY['JANUARY','FEBRUARY','MARCH','APRIL','MAY','JUNE','JULY','AUGUST','SEPTEMBER','OCTOBER','NOVEMBER','DECEMBER']
        WHEN 'MON' THEN ARRAY['JAN','FEB','MAR','APR','MAY','JUN','JUL','AUG','SEP','OCT','NOV','DEC']
        WHEN 'DAY' THEN ARRAY['SUNDAY','MONDAY','TUESDAY','WEDNESDAY','THURSDAY','FRIDAY','SATURDAY']
        ELSE ARRAY['SUN','MON','TUE','WED','THU','FRI','SAT'] END
  END
$$;

-- A name in the case its format element was written in: MONTH, Month, month.
CREATE OR REPLACE FUNCTION ora.ora__case_name(name text, element text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE low text; out text := ''; start boolean := true; c text; i integer;
BEGIN
  IF substr(element, 1, 1) ~ '[A-Z]' AND substr(element, 2, 1) ~ '[A-Z]' THEN RETURN name; END IF;
  low := ora.ora__lower(name);
  IF substr(element, 1, 1) !~ '[A-Z]' THEN RETURN low; END IF;
  FOR i IN 1 .. length(low) LOOP
    c := substr(low, i, 1);
    IF start AND (c ~ '[a-z]' OR ascii(c) > 127) THEN
      out := out || ora.ora__upper(c); start := false;
    ELSE
      out := out || c;
      IF ascii(c) < 128 AND c !~ '[a-z]' THEN start := true; END IF;
    END IF;
  END LOOP;
  RETURN out;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__max_len(names text[]) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT max(length(n)) FROM unnest(names) n
$$;

-- The format element at pos as written, '' when none; the longest wins (DDD before DD).
CREATE OR REPLACE FUNCTION ora.ora__element(f text, pos integer) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(substr(f, pos, length(substring(upper(substr(f, pos, 5)) FROM
    '^(SYYYY|YYYY|YEAR|YYY|YY|Y|RRRR|RR|MONTH|MON|MM|DDD|DAY|DD|DY|D|HH24|HH12|HH|MI|SSSSS|SS|A\.M\.|P\.M\.|AM|PM|FM|FX|Q|WW|IW|J)'))), '')
$$;

-- ---------------------------------------------------------------- numbers as text

-- A number as Oracle writes it without a format: "1,5", ",5", "-3"; fifteen significant digits.
CREATE OR REPLACE FUNCTION ora.ora__number_text(v numeric, dch text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE s text;
BEGIN
  IF v = 0 THEN RETURN '0'; END IF;
  IF v = 'NaN'::numeric THEN RETURN 'Nan'; END IF;
  IF v = trunc(v) AND abs(v) < 1e15 THEN RETURN trunc(v)::text; END IF;
  s := trim_scale(round(v, 14 - floor(log(10, abs(v)))::integer))::text;
  IF s LIKE '0.%' THEN s := substr(s, 2);
  ELSIF s LIKE '-0.%' THEN s := '-' || substr(s, 3); END IF;
  RETURN replace(s, '.', dch);
END $$;

-- Text to number with the session's decimal character ('.' too when unambiguous); null when not a number.
CREATE OR REPLACE FUNCTION ora.ora__try_number(s text, dch text, grp text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE t text := ''; c text; saw_dec boolean := false; saw_digit boolean := false; saw_exp boolean := false;
        has_nls boolean; i integer;
BEGIN
  s := btrim(s, E' \t\n\r\v\f');
  IF s IS NULL OR s = '' THEN RETURN NULL; END IF;
  has_nls := strpos(s, dch) > 0;
  FOR i IN 1 .. length(s) LOOP
    c := substr(s, i, 1);
    IF c BETWEEN '0' AND '9' THEN t := t || c; saw_digit := true;
    ELSIF c IN ('+', '-') AND (i = 1 OR (saw_exp AND right(t, 1) = 'e')) THEN t := t || c;
    ELSIF NOT saw_dec AND NOT saw_exp AND (c = dch OR (c = '.' AND NOT has_nls AND grp = '.')) THEN t := t || '.'; saw_dec := true;
    ELSIF NOT saw_dec AND NOT saw_exp AND c = '.' AND dch = '.' THEN t := t || '.'; saw_dec := true;
    ELSIF c IN ('e', 'E') AND saw_digit AND NOT saw_exp THEN t := t || 'e'; saw_exp := true;
    ELSE RETURN NULL;
    END IF;
  END LOOP;
  IF NOT saw_digit THEN RETURN NULL; END IF;
  BEGIN
    RETURN t::numeric;
  EXCEPTION WHEN invalid_text_representation THEN
    RETURN NULL;
  END;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__parse_number(s text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE v numeric := ora.ora__try_number(s, ora.ora__dec(), ora.ora__grp());
BEGIN
  IF v IS NULL THEN PERFORM ora.ora__fail(1722, 'invalid number'); END IF;
  RETURN v;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__is_number_format(f text) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
DECLARE i integer := 1;
BEGIN
  f := upper(f);
  -- a number picture has a digit: 'DD', 'D' and 'MI' alone are a date's
  IF f IS NULL OR f !~ '[90X]' THEN RETURN false; END IF;
  WHILE i <= length(f) LOOP
    IF substr(f, i, 2) IN ('FM', 'MI', 'PR') THEN i := i + 2; CONTINUE; END IF;
    IF substr(f, i, 4) = 'EEEE' THEN i := i + 4; CONTINUE; END IF;
    IF strpos('90.,GDLSVX$BC', substr(f, i, 1)) = 0 THEN RETURN false; END IF;
    i := i + 1;
  END LOOP;
  RETURN true;
END $$;

-- TO_CHAR(number, format).
CREATE OR REPLACE FUNCTION ora.ora__format_number(v numeric, fmt text, dch text, grp text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE f text := upper(fmt); fm boolean := false; sign_lead boolean := false; sign_trail boolean := false;
        mi_trail boolean := false; pr boolean := false; currency text := ''; g text := ''; c text; i integer;
        dec_pos integer; int_fmt text; dec_fmt text; int_digits integer; dec_digits integer; neg boolean;
        a numeric; fixed text; int_str text; frac_str text; first_zero integer; out text[]; filled boolean[];
        di integer; started boolean := false; dtext text := ''; fi integer; keep_to integer; min_len integer;
        lead text; body text; result text; first_non_blank integer; last_zero integer;
BEGIN
  IF strpos(f, 'FM') > 0 THEN fm := true; f := replace(f, 'FM', ''); END IF;
  IF left(f, 1) = 'S' THEN sign_lead := true; f := substr(f, 2);
  ELSIF right(f, 1) = 'S' THEN sign_trail := true; f := left(f, -1); END IF;
  IF right(f, 2) = 'MI' THEN mi_trail := true; f := left(f, -2);
  ELSIF right(f, 2) = 'PR' THEN pr := true; f := left(f, -2); END IF;
  FOR i IN 1 .. length(f) LOOP
    c := substr(f, i, 1);
    IF c IN ('L', 'C') THEN currency := 'R$';
    ELSIF c = '$' THEN currency := '$';
    ELSIF c IN ('B', 'V') THEN NULL;
    ELSE g := g || c; END IF;
  END LOOP;
  f := g;
  IF f ~ '[^90.,GD]' OR (f <> '' AND f !~ '[90]') THEN PERFORM ora.ora__fail(1481, 'invalid number format model'); END IF;
  dec_pos := coalesce(nullif(least(nullif(strpos(f, '.'), 0), nullif(strpos(f, 'D'), 0)), 0), 0);
  int_fmt := CASE WHEN dec_pos = 0 THEN f ELSE left(f, dec_pos - 1) END;
  dec_fmt := CASE WHEN dec_pos = 0 THEN '' ELSE substr(f, dec_pos + 1) END;
  int_digits := length(int_fmt) - length(translate(int_fmt, '90', ''));
  dec_digits := length(dec_fmt) - length(translate(dec_fmt, '90', ''));
  neg := v < 0 AND round(v, dec_digits) <> 0;
  a := abs(round(v, dec_digits));
  fixed := to_char(a, 'FM' || repeat('0', 40) || CASE WHEN dec_digits > 0 THEN '.' || repeat('0', dec_digits) ELSE '' END);
  fixed := ltrim(fixed, '0');
  IF left(fixed, 1) = '.' OR fixed = '' THEN fixed := '0' || fixed; END IF;
  int_str := split_part(fixed, '.', 1);
  frac_str := CASE WHEN dec_digits > 0 THEN split_part(fixed, '.', 2) ELSE '' END;
  IF int_str = '0' THEN int_str := ''; END IF;
  IF length(int_str) > int_digits THEN RETURN repeat('#', length(f) + 1 + length(currency)); END IF;
  first_zero := strpos(int_fmt, '0');
  out := array_fill(' '::text, ARRAY[greatest(length(int_fmt), 1)]);
  filled := array_fill(false, ARRAY[greatest(length(int_fmt), 1)]);
  di := length(int_str);
  FOR i IN REVERSE length(int_fmt) .. 1 LOOP
    c := substr(int_fmt, i, 1);
    IF c IN ('9', '0') THEN
      IF di >= 1 THEN out[i] := substr(int_str, di, 1); filled[i] := true; di := di - 1;
      ELSIF first_zero > 0 AND i >= first_zero THEN out[i] := '0'; filled[i] := true; END IF;
    END IF;
  END LOOP;
  IF int_str = '' AND dec_digits = 0 THEN
    FOR i IN REVERSE length(int_fmt) .. 1 LOOP
      IF substr(int_fmt, i, 1) IN ('9', '0') THEN
        IF NOT filled[i] THEN out[i] := '0'; filled[i] := true; END IF;
        EXIT;
      END IF;
    END LOOP;
  END IF;
  FOR i IN 1 .. length(int_fmt) LOOP
    c := substr(int_fmt, i, 1);
    IF c IN ('9', '0') THEN
      IF filled[i] THEN started := true; END IF;
    ELSE
      out[i] := CASE WHEN started THEN CASE WHEN c = 'G' THEN grp ELSE ',' END ELSE ' ' END;
    END IF;
  END LOOP;
  IF dec_pos > 0 THEN
    dtext := CASE WHEN substr(f, dec_pos, 1) = 'D' THEN dch ELSE '.' END;
    fi := 1;
    FOR i IN 1 .. length(dec_fmt) LOOP
      c := substr(dec_fmt, i, 1);
      IF c IN ('9', '0') THEN dtext := dtext || substr(frac_str, fi, 1); fi := fi + 1;
      ELSE dtext := dtext || CASE WHEN c = 'G' THEN grp ELSE ',' END; END IF;
    END LOOP;
    IF fm THEN
      keep_to := length(dtext);
      last_zero := length(dec_fmt) - strpos(reverse(dec_fmt), '0') + 1;
      min_len := CASE WHEN strpos(dec_fmt, '0') = 0 THEN 1 ELSE last_zero + 1 END;
      WHILE keep_to > min_len AND substr(dtext, keep_to, 1) = '0' LOOP keep_to := keep_to - 1; END LOOP;
      dtext := left(dtext, keep_to);
    END IF;
  END IF;
  result := array_to_string(out[1:length(int_fmt)], '');
  first_non_blank := length(result) - length(ltrim(result, ' '));
  lead := left(result, first_non_blank);
  body := currency || substr(result, first_non_blank + 1) || dtext;
  IF sign_lead THEN result := lead || CASE WHEN neg THEN '-' ELSE '+' END || body;
  ELSIF sign_trail THEN result := ' ' || lead || body || CASE WHEN neg THEN '-' ELSE '+' END;
  ELSIF mi_trail THEN result := ' ' || lead || body || CASE WHEN neg THEN '-' ELSE ' ' END;
  ELSIF pr THEN result := lead || CASE WHEN neg THEN '<' || body || '>' ELSE ' ' || body || ' ' END;
  ELSE result := lead || CASE WHEN neg THEN '-' ELSE ' ' END || body; END IF;
  IF fm THEN result := btrim(result, ' '); END IF;
  RETURN result;
END $$;

-- TO_NUMBER(text, format): the format only tells which characters are separators.
CREATE OR REPLACE FUNCTION ora.ora__parse_number_format(s text, fmt text, ndec text, ngrp text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE f text := upper(fmt); dch text; grp text; t text := ''; neg boolean := false; c text; i integer; v numeric;
BEGIN
  dch := CASE WHEN strpos(f, 'D') > 0 THEN ndec WHEN strpos(f, '.') > 0 THEN '.' ELSE ndec END;
  grp := CASE WHEN strpos(f, 'G') > 0 THEN ngrp WHEN strpos(f, ',') > 0 THEN ',' ELSE '' END;
  IF dch = grp THEN grp := ''; END IF;
  s := regexp_replace(s, 'R\$', '');
  s := regexp_replace(s, '\$', '');
  FOR i IN 1 .. coalesce(length(s), 0) LOOP
    c := substr(s, i, 1);
    IF c = ' ' OR (grp <> '' AND c = grp) THEN CONTINUE; END IF;
    IF c = dch THEN t := t || '.';
    ELSIF c IN ('<', '>') THEN neg := neg OR c = '<';
    ELSIF c = '-' AND t <> '' THEN neg := true;
    ELSE t := t || c; END IF;
  END LOOP;
  v := ora.ora__try_number(t, '.', '');
  IF v IS NULL THEN PERFORM ora.ora__fail(1722, 'invalid number'); END IF;
  RETURN CASE WHEN neg THEN -v ELSE v END;
END $$;

-- ---------------------------------------------------------------- dates as text

-- TO_CHAR(date, format) in a date language.
CREATE OR REPLACE FUNCTION ora.ora__format_date(v double precision, fmt text, language text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE p record; out text := ''; fm boolean := false; i integer := 1; c text; e integer; el text; u text;
        n text; doy integer; wd integer; thursday bigint; ty integer; dow integer;
BEGIN
  p := ora.ora__decode(v);
  -- digits and separators only, as most formats are: PostgreSQL writes them the same, faster
  IF p.y >= 1 AND fmt ~ '^(YYYY|MM|DD|HH24|MI|SS|[ /:.,-])*$' THEN
    RETURN to_char(make_timestamp(p.y, p.m, p.d, p.hh, p.mi, p.ss), fmt);
  END IF;
  dow := ora.ora__dow(v);
  WHILE i <= length(fmt) LOOP
    c := substr(fmt, i, 1);
    IF c = '"' THEN
      e := strpos(substr(fmt, i + 1), '"');
      IF e = 0 THEN out := out || substr(fmt, i + 1); EXIT; END IF;
      out := out || substr(fmt, i + 1, e - 1);
      i := i + e + 1;
      CONTINUE;
    END IF;
    IF c !~ '[A-Za-z]' THEN out := out || c; i := i + 1; CONTINUE; END IF;
    el := ora.ora__element(fmt, i);
    IF el = '' THEN PERFORM ora.ora__fail(1821, 'date format not recognized'); END IF;
    u := upper(el);
    i := i + length(el);
    IF u = 'FM' THEN fm := NOT fm; CONTINUE; END IF;
    out := out || CASE
      WHEN u IN ('YYYY', 'RRRR', 'SYYYY') THEN ora.ora__num2(p.y, 4, fm)
      WHEN u = 'YYY' THEN ora.ora__num2(p.y % 1000, 3, fm)
      WHEN u IN ('YY', 'RR') THEN ora.ora__num2(p.y % 100, 2, fm)
      WHEN u = 'Y' THEN (p.y % 10)::text
      WHEN u = 'YEAR' THEN p.y::text
      WHEN u = 'MM' THEN ora.ora__num2(p.m, 2, fm)
      WHEN u = 'MONTH' THEN ora.ora__pad_name(ora.ora__case_name((ora.ora__names(language, 'MONTH'))[p.m], el),
                                              CASE WHEN fm THEN 0 ELSE ora.ora__max_len(ora.ora__names(language, 'MONTH')) END)
      WHEN u = 'MON' THEN ora.ora__case_name((ora.ora__names(language, 'MON'))[p.m], el)
      WHEN u = 'DD' THEN ora.ora__num2(p.d, 2, fm)
      WHEN u = 'DDD' THEN ora.ora__num2((ora.ora__days(p.y, p.m, p.d) - ora.ora__days(p.y, 1, 1))::integer + 1, 3, fm)
      WHEN u = 'D' THEN dow::text
      WHEN u = 'DAY' THEN ora.ora__pad_name(ora.ora__case_name((ora.ora__names(language, 'DAY'))[dow], el),
                                            CASE WHEN fm THEN 0 ELSE ora.ora__max_len(ora.ora__names(language, 'DAY')) END)
      WHEN u = 'DY' THEN ora.ora__case_name((ora.ora__names(language, 'DY'))[dow], el)
      WHEN u = 'HH24' THEN ora.ora__num2(p.hh, 2, fm)
      WHEN u IN ('HH', 'HH12') THEN ora.ora__num2(CASE WHEN p.hh % 12 = 0 THEN 12 ELSE p.hh % 12 END, 2, fm)
      WHEN u = 'MI' THEN ora.ora__num2(p.mi, 2, fm)
      WHEN u = 'SS' THEN ora.ora__num2(p.ss, 2, fm)
      WHEN u = 'SSSSS' THEN ora.ora__num2(p.hh * 3600 + p.mi * 60 + p.ss, 5, fm)
      WHEN u IN ('AM', 'PM') THEN CASE WHEN p.hh < 12 THEN 'AM' ELSE 'PM' END
      WHEN u IN ('A.M.', 'P.M.') THEN CASE WHEN p.hh < 12 THEN 'A.M.' ELSE 'P.M.' END
      WHEN u = 'Q' THEN ((p.m - 1) / 3 + 1)::text
      WHEN u = 'J' THEN (floor(v)::bigint + 2415019)::text
      WHEN u = 'WW' THEN ora.ora__num2(((ora.ora__days(p.y, p.m, p.d) - ora.ora__days(p.y, 1, 1)) / 7 + 1)::integer, 2, fm)
      WHEN u = 'IW' THEN ora.ora__iso_week(v, fm)
      ELSE '' END;
  END LOOP;
  RETURN out;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__num2(v integer, width integer, fm boolean) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN fm OR length(abs(v)::text) >= width THEN v::text
              WHEN v < 0 THEN '-' || lpad(abs(v)::text, width - 1, '0')
              ELSE lpad(v::text, width, '0') END
$$;
CREATE OR REPLACE FUNCTION ora.ora__pad_name(name text, width integer) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN length(name) < width THEN name || repeat(' ', width - length(name)) ELSE name END
$$;
CREATE OR REPLACE FUNCTION ora.ora__iso_week(v double precision, fm boolean) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE day bigint := floor(v)::bigint; thursday bigint; c record;
BEGIN
  thursday := day - (ora.ora__dow(v) + 5) % 7 + 3;
  c := ora.ora__civil(thursday);
  RETURN ora.ora__num2(((thursday - ora.ora__days(c.y, 1, 1)) / 7 + 1)::integer, 2, fm);
END $$;

-- A month or day name (of the language, else Portuguese, else English) at position i of s;
-- its number and length, or null.
CREATE OR REPLACE FUNCTION ora.ora__match_name(s text, i integer, language text, kinds text[], OUT idx integer, OUT len integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE lang text; kind text; names text[]; k integer; low text;
BEGIN
  low := ora.ora__lower(substr(s, i));
  FOREACH lang IN ARRAY ARRAY[language, 'PORTUGUESE', 'ENGLISH'] LOOP
    FOREACH kind IN ARRAY kinds LOOP
      names := ora.ora__names(lang, kind);
      FOR k IN 1 .. array_length(names, 1) LOOP
        IF left(low, length(names[k])) = ora.ora__lower(names[k]) THEN idx := k; len := length(names[k]); RETURN; END IF;
      END LOOP;
    END LOOP;
  END LOOP;
END $$;

-- A date read from its parts, failing as the general reading does, in its order.
CREATE OR REPLACE FUNCTION ora.ora__checked_date(y integer, m integer, d integer, hh integer, mi integer, ss integer)
RETURNS double precision LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF m < 1 OR m > 12 THEN PERFORM ora.ora__fail(1843, 'not a valid month'); END IF;
  IF hh > 23 THEN PERFORM ora.ora__fail(1850, 'hour must be between 0 and 23'); END IF;
  IF mi > 59 THEN PERFORM ora.ora__fail(1851, 'minutes must be between 0 and 59'); END IF;
  IF ss > 59 THEN PERFORM ora.ora__fail(1852, 'seconds must be between 0 and 59'); END IF;
  IF y = 0 THEN PERFORM ora.ora__fail(1841, '(full) year must be between -4713 and +9999, and not be 0'); END IF;
  IF d < 1 OR d > ora.ora__days_in(y, m) THEN
    PERFORM ora.ora__fail(1847, 'day of month must be between 1 and last day of month');
  END IF;
  RETURN ora.ora__encode(y, m, d, hh, mi, ss);
END $$;

-- TO_DATE(text, format): ORA-01858, ORA-01861, ORA-01843, ORA-01847, ORA-01830 ...
CREATE OR REPLACE FUNCTION ora.ora__parse_date(s text, fmt text, language text) RETURNS double precision
LANGUAGE plpgsql STABLE AS $$
DECLARE now record; y integer; m integer; d integer := 1; hh integer := 0; mi integer := 0; ss integer := 0;
        pm boolean := false; has_ampm boolean := false; day_of_year boolean := false; hh12 integer := -1;
        i integer := 1; fi integer := 1; c text; e integer; lit text; el text; u text; v integer; n integer;
        hit record; cur integer; century integer; digits text; neg boolean; civ record;
BEGIN
  -- the session's usual format, strictly written, without the general reading
  IF fmt IN ('DD/MM/YYYY', 'DD/MM/YYYY HH24:MI:SS') AND s ~ '^[0-9]{2}/[0-9]{2}/[0-9]{4}( [0-9]{2}:[0-9]{2}:[0-9]{2})?$'
     AND (length(s) > 10) = (length(fmt) > 10) THEN
    RETURN ora.ora__checked_date(substr(s, 7, 4)::integer, substr(s, 4, 2)::integer, substr(s, 1, 2)::integer,
                                 coalesce(nullif(substr(s, 12, 2), ''), '0')::integer, coalesce(nullif(substr(s, 15, 2), ''), '0')::integer,
                                 coalesce(nullif(substr(s, 18, 2), ''), '0')::integer);
  END IF;
  now := ora.ora__decode(ora.ora_sysdate());
  y := now.y; m := now.m;
  WHILE substr(s, i, 1) = ' ' LOOP i := i + 1; END LOOP;
  WHILE fi <= length(fmt) LOOP
    c := substr(fmt, fi, 1);
    IF c = '"' THEN
      e := strpos(substr(fmt, fi + 1), '"');
      lit := CASE WHEN e = 0 THEN substr(fmt, fi + 1) ELSE substr(fmt, fi + 1, e - 1) END;
      IF substr(s, i, length(lit)) <> lit THEN PERFORM ora.ora__fail(1861, 'literal does not match format string'); END IF;
      i := i + length(lit);
      fi := CASE WHEN e = 0 THEN length(fmt) + 1 ELSE fi + e + 1 END;
      CONTINUE;
    END IF;
    IF c !~ '[A-Za-z]' THEN
      fi := fi + 1;
      IF i <= length(s) AND substr(s, i, 1) !~ '[A-Za-z0-9]' THEN i := i + 1;
      ELSIF i <= length(s) AND c <> ' ' AND substr(s, i, 1) !~ '[0-9]' THEN
        PERFORM ora.ora__fail(1861, 'literal does not match format string');
      END IF;
      CONTINUE;
    END IF;
    el := ora.ora__element(fmt, fi);
    IF el = '' THEN PERFORM ora.ora__fail(1821, 'date format not recognized'); END IF;
    fi := fi + length(el);
    u := upper(el);
    IF u IN ('FM', 'FX') THEN CONTINUE; END IF;
    IF i > length(s) THEN EXIT; END IF;
    IF u IN ('MON', 'MONTH', 'DAY', 'DY') THEN
      WHILE substr(s, i, 1) = ' ' LOOP i := i + 1; END LOOP;
      IF u IN ('MON', 'MONTH') THEN
        hit := ora.ora__match_name(s, i, language, ARRAY['MONTH', 'MON']);
        IF hit.idx IS NULL THEN PERFORM ora.ora__fail(1843, 'not a valid month'); END IF;
        m := hit.idx;
      ELSE
        hit := ora.ora__match_name(s, i, language, ARRAY['DAY', 'DY']);
        IF hit.idx IS NULL THEN PERFORM ora.ora__fail(1846, 'not a valid day of the week'); END IF;
      END IF;
      i := i + hit.len;
      CONTINUE;
    END IF;
    IF u IN ('AM', 'PM', 'A.M.', 'P.M.') THEN
      WHILE substr(s, i, 1) = ' ' LOOP i := i + 1; END LOOP;
      has_ampm := true;
      IF upper(substr(s, i, 2)) = 'PM' OR upper(substr(s, i, 4)) = 'P.M.' THEN pm := true;
      ELSIF NOT (upper(substr(s, i, 2)) = 'AM' OR upper(substr(s, i, 4)) = 'A.M.') THEN
        PERFORM ora.ora__fail(1855, 'AM/A.M. or PM/P.M. required');
      END IF;
      i := i + CASE WHEN upper(substr(s, i, 4)) IN ('A.M.', 'P.M.') THEN 4 ELSE 2 END;
      CONTINUE;
    END IF;
    -- a number of at most so many digits
    n := CASE WHEN u IN ('YYYY', 'SYYYY', 'RRRR', 'RR') THEN 4 WHEN u IN ('YYY', 'DDD') THEN 3 WHEN u IN ('Y', 'D') THEN 1
              WHEN u = 'SSSSS' THEN 5 WHEN u = 'J' THEN 7 ELSE 2 END;
    WHILE substr(s, i, 1) = ' ' LOOP i := i + 1; END LOOP;
    neg := false;
    IF n >= 4 AND substr(s, i, 1) IN ('-', '+') THEN neg := substr(s, i, 1) = '-'; i := i + 1; END IF;
    digits := substring(substr(s, i) FROM '^[0-9]{1,' || n || '}');
    IF digits IS NULL THEN PERFORM ora.ora__fail(1858, 'a non-numeric character was found where a numeric was expected'); END IF;
    i := i + length(digits);
    v := digits::integer * CASE WHEN neg THEN -1 ELSE 1 END;
    n := length(digits);
    IF u IN ('YYYY', 'SYYYY', 'RRRR') THEN
      IF n = 4 AND fi > length(fmt) AND substr(s, i, 1) ~ '[0-9]' THEN
        PERFORM ora.ora__fail(1841, '(full) year must be between -4713 and +9999, and not be 0');
      END IF;
      IF u = 'RRRR' AND n <= 2 THEN
        v := CASE WHEN v < 50 THEN (now.y / 100) * 100 + v ELSE (now.y / 100 - 1) * 100 + v END;
      END IF;
      y := v;
    ELSIF u = 'YYY' THEN y := (now.y / 1000) * 1000 + v;
    ELSIF u = 'YY' THEN y := (now.y / 100) * 100 + v;
    ELSIF u = 'Y' THEN y := (now.y / 10) * 10 + v;
    ELSIF u = 'RR' THEN
      IF n <= 2 THEN
        cur := now.y % 100; century := now.y / 100;
        y := CASE WHEN v < 50 THEN (CASE WHEN cur < 50 THEN century ELSE century + 1 END) * 100 + v
                  ELSE (CASE WHEN cur < 50 THEN century - 1 ELSE century END) * 100 + v END;
      ELSE y := v; END IF;
    ELSIF u = 'MM' THEN
      IF v < 1 OR v > 12 THEN PERFORM ora.ora__fail(1843, 'not a valid month'); END IF;
      m := v;
    ELSIF u = 'DD' THEN d := v;
    ELSIF u = 'DDD' THEN m := 1; d := v; day_of_year := true;
    ELSIF u = 'D' THEN NULL;
    ELSIF u = 'HH24' THEN
      IF v > 23 THEN PERFORM ora.ora__fail(1850, 'hour must be between 0 and 23'); END IF;
      hh := v;
    ELSIF u IN ('HH', 'HH12') THEN
      IF v < 1 OR v > 12 THEN PERFORM ora.ora__fail(1849, 'hour must be between 1 and 12'); END IF;
      hh12 := v;
    ELSIF u = 'MI' THEN
      IF v > 59 THEN PERFORM ora.ora__fail(1851, 'minutes must be between 0 and 59'); END IF;
      mi := v;
    ELSIF u = 'SS' THEN
      IF v > 59 THEN PERFORM ora.ora__fail(1852, 'seconds must be between 0 and 59'); END IF;
      ss := v;
    ELSIF u = 'SSSSS' THEN hh := v / 3600; mi := v / 60 % 60; ss := v % 60;
    ELSIF u = 'J' THEN
      civ := ora.ora__civil(v - 2415019);
      y := civ.y; m := civ.m; d := civ.d;
    ELSE
      PERFORM ora.ora__fail(1821, 'date format not recognized');
    END IF;
  END LOOP;
  WHILE substr(s, i, 1) = ' ' LOOP i := i + 1; END LOOP;
  IF i <= length(s) THEN PERFORM ora.ora__fail(1830, 'date format picture ends before converting entire input string'); END IF;
  IF hh12 >= 0 THEN hh := hh12 % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
  ELSIF has_ampm AND pm AND hh < 12 THEN hh := hh + 12; END IF;
  IF y = 0 THEN PERFORM ora.ora__fail(1841, '(full) year must be between -4713 and +9999, and not be 0'); END IF;
  IF m < 1 OR m > 12 THEN PERFORM ora.ora__fail(1843, 'not a valid month'); END IF;
  IF d < 1 OR d > ora.ora__days_in(y, m) THEN
    IF day_of_year AND d <= (CASE WHEN ora.ora__leap(y) THEN 366 ELSE 365 END) THEN
      civ := ora.ora__civil(ora.ora__days(y, 1, 1) + d - 1);
      y := civ.y; m := civ.m; d := civ.d;
    ELSE
      PERFORM ora.ora__fail(1847, 'day of month must be between 1 and last day of month');
    END IF;
  END IF;
  RETURN ora.ora__encode(y, m, d, hh, mi, ss);
END $$;

-- Text to date with the session format, lenient about a trailing time part.
CREATE OR REPLACE FUNCTION ora.ora__parse_date_implicit(s text) RETURNS double precision LANGUAGE plpgsql STABLE AS $$
DECLARE f text := ora.ora__date_format(); lang text := ora.ora__language(); extra text;
BEGIN
  IF nullif(s, '') IS NULL THEN RETURN NULL; END IF;
  BEGIN
    RETURN ora.ora__parse_date(s, f, lang);
  EXCEPTION WHEN SQLSTATE 'ORA00' THEN
    IF SQLERRM NOT LIKE 'ORA-01830:%' THEN RAISE; END IF;
  END;
  FOREACH extra IN ARRAY ARRAY[' HH24:MI:SS', ' HH24:MI'] LOOP
    BEGIN
      RETURN ora.ora__parse_date(s, f || extra, lang);
    EXCEPTION WHEN SQLSTATE 'ORA00' THEN
      NULL;
    END;
  END LOOP;
  PERFORM ora.ora__fail(1830, 'date format picture ends before converting entire input string');
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__trunc_date(v double precision, unit text) RETURNS double precision
LANGUAGE plpgsql STABLE AS $$
DECLARE u text := upper(coalesce(unit, '')); p record;
BEGIN
  p := ora.ora__decode(v);
  IF u IN ('', 'DD', 'DDD', 'J') THEN RETURN ora.ora__encode(p.y, p.m, p.d, 0, 0, 0);
  ELSIF u IN ('MM', 'MON', 'MONTH', 'RM') THEN RETURN ora.ora__encode(p.y, p.m, 1, 0, 0, 0);
  ELSIF u IN ('YYYY', 'YYY', 'YY', 'Y', 'YEAR', 'SYYYY', 'RRRR', 'RR') THEN RETURN ora.ora__encode(p.y, 1, 1, 0, 0, 0);
  ELSIF u = 'Q' THEN RETURN ora.ora__encode(p.y, (p.m - 1) / 3 * 3 + 1, 1, 0, 0, 0);
  ELSIF u IN ('HH', 'HH12', 'HH24') THEN RETURN ora.ora__encode(p.y, p.m, p.d, p.hh, 0, 0);
  ELSIF u = 'MI' THEN RETURN ora.ora__encode(p.y, p.m, p.d, p.hh, p.mi, 0);
  ELSIF u IN ('D', 'DY', 'DAY') THEN RETURN ora.ora__encode(p.y, p.m, p.d, 0, 0, 0) - (ora.ora__dow(v) - 1);
  ELSIF u = 'IW' THEN RETURN ora.ora__encode(p.y, p.m, p.d, 0, 0, 0) - (ora.ora__dow(v) + 5) % 7;
  END IF;
  PERFORM ora.ora__fail(1898, 'too many precision specifiers');
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__add_months(v double precision, months integer) RETURNS double precision
LANGUAGE plpgsql STABLE AS $$
DECLARE p record; last boolean; total integer; y integer; m integer; d integer; dim integer;
BEGIN
  p := ora.ora__decode(v);
  last := p.d = ora.ora__days_in(p.y, p.m);
  total := p.y * 12 + (p.m - 1) + months;
  IF total < 0 THEN y := (total - 11) / 12; m := total - y * 12 + 1;
  ELSE y := total / 12; m := total % 12 + 1; END IF;
  dim := ora.ora__days_in(y, m);
  d := CASE WHEN last OR p.d > dim THEN dim ELSE p.d END;
  RETURN ora.ora__encode(y, m, d, p.hh, p.mi, p.ss);
END $$;

CREATE OR REPLACE FUNCTION ora.ora__round_date(v double precision, unit text) RETURNS double precision
LANGUAGE plpgsql STABLE AS $$
DECLARE u text := upper(coalesce(unit, '')); p record;
BEGIN
  p := ora.ora__decode(v);
  IF u IN ('', 'DD', 'DDD', 'J') THEN RETURN ora.ora__trunc_date(v + 0.5, 'DD');
  ELSIF u IN ('MM', 'MON', 'MONTH') THEN
    RETURN CASE WHEN p.d >= 16 THEN ora.ora__add_months(ora.ora__trunc_date(v, 'MM'), 1) ELSE ora.ora__trunc_date(v, 'MM') END;
  ELSIF u IN ('YYYY', 'YYY', 'YY', 'Y', 'YEAR') THEN
    RETURN CASE WHEN p.m >= 7 THEN ora.ora__add_months(ora.ora__trunc_date(v, 'YYYY'), 12) ELSE ora.ora__trunc_date(v, 'YYYY') END;
  ELSIF u IN ('HH', 'HH24', 'HH12') THEN RETURN ora.ora__trunc_date(v + 1.0 / 48, 'HH');
  ELSIF u = 'MI' THEN RETURN ora.ora__trunc_date(v + 1.0 / 2880, 'MI');
  END IF;
  RETURN ora.ora__trunc_date(v, u);
END $$;

-- The date language of an NLS parameter text ("NLS_DATE_LANGUAGE=AMERICAN"), else the session's.
CREATE OR REPLACE FUNCTION ora.ora__nls_language(nls text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE t text := upper(nls); p integer;
BEGIN
  IF t IS NULL OR strpos(t, 'NLS_DATE_LANGUAGE') = 0 THEN RETURN ora.ora__language(); END IF;
  t := substr(t, strpos(t, 'NLS_DATE_LANGUAGE'));
  p := strpos(t, '=');
  RETURN CASE WHEN p = 0 THEN '' ELSE btrim(substr(t, p + 1), ' ''"') END;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__date_result(v double precision) RETURNS double precision LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM ora.ora__check_range(v);
  RETURN v;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__num_result(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN v = trunc(v) THEN trunc(v) ELSE v END
$$;

-- ---------------------------------------------------------------- session values

-- The clock's time when the statement began, as Oracle's: a transaction's start time would stand
-- still for as long as the transaction lasts.
CREATE OR REPLACE FUNCTION ora.ora_sysdate() RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('orvex.sysdate', true), '')::double precision,
                  round(((extract(epoch FROM statement_timestamp()::timestamp) / 86400.0) + 25569)::numeric * 86400)
                    / 86400)::double precision
$$;
CREATE OR REPLACE FUNCTION ora.ora_user() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('orvex.user', true), '')
$$;
CREATE OR REPLACE FUNCTION ora.ora_sessiontimezone() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__setting('session_time_zone', '-03:00')
$$;
CREATE OR REPLACE FUNCTION ora.ora_uid() RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('orvex.uid', true), ''), '0')::numeric
$$;
CREATE OR REPLACE FUNCTION ora.ora_nextval(schema text, name text) RETURNS numeric LANGUAGE plpgsql AS $$
BEGIN
  RETURN nextval(format('%I.%I', schema, name)::regclass);
EXCEPTION WHEN undefined_table OR invalid_schema_name THEN
  PERFORM ora.ora__fail(2289, 'sequence does not exist');
END $$;
CREATE OR REPLACE FUNCTION ora.ora_currval(schema text, name text) RETURNS numeric LANGUAGE plpgsql AS $$
BEGIN
  RETURN currval(format('%I.%I', schema, name)::regclass);
-- as on SQLite, a sequence this session has not drawn from has no current value, whether it exists or not
EXCEPTION
  WHEN undefined_table OR invalid_schema_name OR object_not_in_prerequisite_state THEN
    PERFORM ora.ora__fail(8002, 'sequence ' || name || '.CURRVAL is not yet defined in this session');
END $$;
-- Package variables reach the database as text.
CREATE OR REPLACE FUNCTION ora.ora_var(name text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('orvex.var.' || lower(name), true), '')
$$;
CREATE OR REPLACE FUNCTION ora.ora_raise(code numeric, msg text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  PERFORM ora.ora__fail(code::integer, msg);
  RETURN NULL;
END $$;

-- ---------------------------------------------------------------- conversions

CREATE OR REPLACE FUNCTION ora.ora_asdate(v double precision) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v)
$$;
CREATE OR REPLACE FUNCTION ora.ora_asdate(v numeric) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v::double precision)
$$;
CREATE OR REPLACE FUNCTION ora.ora_asdate(v text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__parse_date_implicit(nullif(v, ''))
$$;

CREATE OR REPLACE FUNCTION ora.ora_dtext(v double precision) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__format_date(v, ora.ora__date_format(), ora.ora__language())
$$;
CREATE OR REPLACE FUNCTION ora.ora_dtext(v numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__format_date(v::double precision, ora.ora__date_format(), ora.ora__language())
$$;
CREATE OR REPLACE FUNCTION ora.ora_dtext(v text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(v, '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_txt(v text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(v, '')
$$;
CREATE OR REPLACE FUNCTION ora.ora_txt(v numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__number_text(v, ora.ora__dec())
$$;
CREATE OR REPLACE FUNCTION ora.ora_txt(v double precision) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__format_date(v, ora.ora__date_format(), ora.ora__language())
$$;

CREATE OR REPLACE FUNCTION ora.ora_num(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora.ora_num(v double precision) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT v::numeric $$;
CREATE OR REPLACE FUNCTION ora.ora_num(v text) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora__num_result(ora.ora__parse_number(nullif(v, ''))) WHERE nullif(v, '') IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_wnum(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora.ora_wnum(v double precision) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT v::numeric $$;
CREATE OR REPLACE FUNCTION ora.ora_wnum(v text) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT ora.ora_num(v) $$;

CREATE OR REPLACE FUNCTION ora.ora_wscale(v numeric, prec numeric, scale numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE r numeric;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  r := round(v, scale::integer);
  IF NOT abs(r) < power(10::numeric, prec - scale) THEN
    PERFORM ora.ora__fail(1438, 'value larger than specified precision allowed for this column');
  END IF;
  RETURN ora.ora__num_result(r);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_wscale(v text, prec numeric, scale numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_wscale(ora.ora_num(v), prec, scale)
$$;

CREATE OR REPLACE FUNCTION ora.ora_wdate(v double precision) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v)
$$;
CREATE OR REPLACE FUNCTION ora.ora_wdate(v numeric) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v::double precision)
$$;
CREATE OR REPLACE FUNCTION ora.ora_wdate(v text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_asdate(v)
$$;
CREATE OR REPLACE FUNCTION ora.ora_wdate(v bytea) RETURNS double precision LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF v IS NOT NULL THEN PERFORM ora.ora__fail(932, 'inconsistent datatypes: expected DATE got BLOB'); END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION ora.ora_wtxt(v text, max numeric, col text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  v := nullif(v, '');
  IF max > 0 AND length(v) > max THEN
    PERFORM ora.ora__fail(12899, format('value too large for column %s (actual: %s, maximum: %s)', col, length(v), max));
  END IF;
  RETURN v;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_wtxt(v numeric, max numeric, col text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_wtxt(ora.ora_txt(v), max, col)
$$;
CREATE OR REPLACE FUNCTION ora.ora_wtxt(v double precision, max numeric, col text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_wtxt(ora.ora_txt(v), max, col)
$$;

CREATE OR REPLACE FUNCTION ora.ora_cat(VARIADIC parts text[]) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(array_to_string(parts, ''), '')
$$;

CREATE OR REPLACE FUNCTION ora.ora_div(a numeric, b numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  IF b = 0 THEN PERFORM ora.ora__fail(1476, 'divisor is equal to zero'); END IF;
  RETURN ora.ora__num_result(a / b);
END $$;

-- DECODE's comparison: two Nulls are equal.
CREATE OR REPLACE FUNCTION ora.ora_deq(a anycompatible, b anycompatible, first anycompatible) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT a IS NOT DISTINCT FROM b
$$;

-- A value of DECODE's result in the type of its first result.
CREATE OR REPLACE FUNCTION ora.ora_like(v text, model numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT ora.ora_num(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_like(v numeric, model numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT v $$;
CREATE OR REPLACE FUNCTION ora.ora_like(v text, model text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT nullif(v, '') $$;
CREATE OR REPLACE FUNCTION ora.ora_like(v numeric, model text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_like(v double precision, model text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;

CREATE OR REPLACE FUNCTION ora.ora_to_char_date(v double precision, fmt text, nls text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT nullif(ora.ora__format_date(v, fmt, ora.ora__nls_language(nls)), '') WHERE v IS NOT NULL AND fmt IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_char_date(v text, fmt text, nls text DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_to_char_date(ora.ora_asdate(v), fmt, nls)
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_char_num(v numeric, fmt text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT nullif(ora.ora__format_number(v, fmt, ora.ora__dec(), ora.ora__grp()), '') WHERE v IS NOT NULL AND fmt IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_char_num(v text, fmt text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_to_char_num(ora.ora_num(v), fmt)
$$;

CREATE OR REPLACE FUNCTION ora.ora_to_char(v numeric, fmt text, nls text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF v IS NULL OR fmt IS NULL THEN RETURN NULL; END IF;
  IF ora.ora__is_number_format(fmt) THEN RETURN ora.ora_to_char_num(v, fmt); END IF;
  RETURN ora.ora_to_char_date(v::double precision, fmt, nls);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_to_char(v numeric) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_to_char(v double precision, fmt text, nls text DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_to_char_date(v, fmt, nls)
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_char(v double precision) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_to_char(v text, fmt text, nls text DEFAULT NULL) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  v := nullif(v, '');
  IF v IS NULL OR fmt IS NULL THEN RETURN NULL; END IF;
  IF ora.ora__is_number_format(fmt) THEN RETURN ora.ora_to_char_num(ora.ora_num(v), fmt); END IF;
  RETURN ora.ora_to_char_date(ora.ora_asdate(v), fmt, nls);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_to_char(v text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT nullif(v, '') $$;

CREATE OR REPLACE FUNCTION ora.ora_to_date(v text, fmt text DEFAULT NULL, nls text DEFAULT NULL) RETURNS double precision
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(v, '') IS NULL THEN NULL
              WHEN fmt IS NOT NULL THEN ora.ora__parse_date(v, fmt, ora.ora__language())
              ELSE ora.ora__parse_date_implicit(v) END
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_date(v numeric, fmt text DEFAULT NULL, nls text DEFAULT NULL) RETURNS double precision
LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v::double precision)
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_date(v double precision, fmt text DEFAULT NULL, nls text DEFAULT NULL) RETURNS double precision
LANGUAGE sql STABLE AS $$
  SELECT ora.ora__date_result(v)
$$;

CREATE OR REPLACE FUNCTION ora.ora_to_number(v text, fmt text DEFAULT NULL, nls text DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(v, '') IS NULL THEN NULL
              WHEN fmt IS NOT NULL THEN ora.ora__num_result(ora.ora__parse_number_format(v, fmt, ora.ora__dec(), ora.ora__grp()))
              ELSE ora.ora_num(v) END
$$;
CREATE OR REPLACE FUNCTION ora.ora_to_number(v numeric, fmt text DEFAULT NULL, nls text DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT v $$;

-- ---------------------------------------------------------------- TRUNC / ROUND

CREATE OR REPLACE FUNCTION ora.ora_trunc_date(v double precision, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__trunc_date(v, unit) WHERE v IS NOT NULL AND unit IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_round_date(v double precision, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__round_date(v, unit) WHERE v IS NOT NULL AND unit IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_trunc_num(v numeric, places numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora__num_result(trunc(v, trunc(places)::integer))
$$;
CREATE OR REPLACE FUNCTION ora.ora_round_num(v numeric, places numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora__num_result(round(v, trunc(places)::integer))
$$;
CREATE OR REPLACE FUNCTION ora.ora_trunc(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trunc_num(v, places)
$$;
CREATE OR REPLACE FUNCTION ora.ora_trunc(v numeric, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trunc_date(v::double precision, coalesce(unit, 'DD')) WHERE v IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_trunc(v double precision, unit text DEFAULT 'DD') RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trunc_date(v, coalesce(unit, 'DD')) WHERE v IS NOT NULL
$$;
-- Text before a text unit is a date, before a number a number.
CREATE OR REPLACE FUNCTION ora.ora_trunc(v text, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trunc(ora.ora_asdate(v), unit)
$$;
CREATE OR REPLACE FUNCTION ora.ora_trunc(v text, places numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trunc_num(ora.ora_num(v), places)
$$;
CREATE OR REPLACE FUNCTION ora.ora_round(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_round_num(v, places)
$$;
CREATE OR REPLACE FUNCTION ora.ora_round(v numeric, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_round_date(v::double precision, coalesce(unit, 'DD')) WHERE v IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_round(v double precision, unit text DEFAULT 'DD') RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_round_date(v, coalesce(unit, 'DD')) WHERE v IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_round(v text, unit text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_round(ora.ora_asdate(v), unit)
$$;
CREATE OR REPLACE FUNCTION ora.ora_round(v text, places numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_round_num(ora.ora_num(v), places)
$$;

-- ---------------------------------------------------------------- text

CREATE OR REPLACE FUNCTION ora.ora_substr(s text, pos numeric, len numeric DEFAULT NULL) RETURNS text
LANGUAGE plpgsql STABLE CALLED ON NULL INPUT AS $$
DECLARE total integer := length(s); p bigint; n bigint;
BEGIN
  IF nullif(s, '') IS NULL OR pos IS NULL THEN RETURN NULL; END IF;
  p := trunc(pos);
  IF p = 0 THEN p := 1; END IF;
  IF p < 0 THEN p := total + p + 1; END IF;
  IF p < 1 OR p > total THEN RETURN NULL; END IF;
  n := total - p + 1;
  IF len IS NOT NULL THEN
    IF trunc(len) < 1 THEN RETURN NULL; END IF;
    n := least(n, trunc(len));
  END IF;
  RETURN nullif(substr(s, p::integer, n::integer), '');
END $$;
CREATE OR REPLACE FUNCTION ora.ora_substr(s numeric, pos numeric, len numeric DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_substr(ora.ora_txt(s), pos, len)
$$;
CREATE OR REPLACE FUNCTION ora.ora_substr(s double precision, pos numeric, len numeric DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_substr(ora.ora_txt(s), pos, len)
$$;

CREATE OR REPLACE FUNCTION ora.ora_instr(hay text, needle text, pos numeric DEFAULT 1, occ numeric DEFAULT 1) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE len integer := length(hay); nl integer := length(needle); found integer := 0; i integer; p integer; o integer;
BEGIN
  IF nullif(hay, '') IS NULL OR nullif(needle, '') IS NULL OR pos IS NULL OR occ IS NULL THEN RETURN NULL; END IF;
  p := trunc(pos); o := trunc(occ);
  IF o < 1 THEN PERFORM ora.ora__fail(1428, format('argument ''%s'' is out of range', o)); END IF;
  IF p = 0 THEN RETURN 0; END IF;
  IF p > 0 THEN
    FOR i IN p .. len - nl + 1 LOOP
      IF substr(hay, i, nl) = needle THEN found := found + 1; IF found = o THEN RETURN i; END IF; END IF;
    END LOOP;
  ELSE
    FOR i IN REVERSE len + p + 1 .. 1 LOOP
      IF i + nl - 1 <= len AND substr(hay, i, nl) = needle THEN found := found + 1; IF found = o THEN RETURN i; END IF; END IF;
    END LOOP;
  END IF;
  RETURN 0;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_instr(hay numeric, needle text, pos numeric DEFAULT 1, occ numeric DEFAULT 1) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ora.ora_instr(ora.ora_txt(hay), needle, pos, occ)
$$;

CREATE OR REPLACE FUNCTION ora.ora_length(s text) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT length(nullif(s, ''))::numeric $$;
CREATE OR REPLACE FUNCTION ora.ora_length(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT ora.ora_length(ora.ora_txt(v)) $$;
CREATE OR REPLACE FUNCTION ora.ora_length(v double precision) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT ora.ora_length(ora.ora_txt(v)) $$;
-- a BLOB's length is its bytes
CREATE OR REPLACE FUNCTION ora.ora_length(v bytea) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT nullif(octet_length(v), 0)::numeric $$;
CREATE OR REPLACE FUNCTION ora.ora_upper(s text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora__upper(nullif(s, '')) $$;
CREATE OR REPLACE FUNCTION ora.ora_upper(v numeric) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_lower(s text) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora__lower(nullif(s, '')) $$;
CREATE OR REPLACE FUNCTION ora.ora_lower(v numeric) RETURNS text LANGUAGE sql STABLE AS $$ SELECT ora.ora_txt(v) $$;

CREATE OR REPLACE FUNCTION ora.ora_initcap(s text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE low text := ora.ora__lower(nullif(s, '')); out text := ''; start boolean := true; c text; alnum boolean; i integer;
BEGIN
  IF low IS NULL THEN RETURN NULL; END IF;
  FOR i IN 1 .. length(low) LOOP
    c := substr(low, i, 1);
    alnum := ascii(c) >= 128 OR c ~ '^[A-Za-z0-9]$';
    out := out || CASE WHEN start AND alnum THEN ora.ora__upper(c) ELSE c END;
    start := NOT alnum;
  END LOOP;
  RETURN out;
END $$;

CREATE OR REPLACE FUNCTION ora.ora__trim(s text, chars text, lft boolean, rgt boolean) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE b integer := 1; e integer := length(s);
BEGIN
  IF nullif(s, '') IS NULL OR nullif(chars, '') IS NULL THEN RETURN NULL; END IF;
  IF lft THEN WHILE b <= e AND strpos(chars, substr(s, b, 1)) > 0 LOOP b := b + 1; END LOOP; END IF;
  IF rgt THEN WHILE e >= b AND strpos(chars, substr(s, e, 1)) > 0 LOOP e := e - 1; END LOOP; END IF;
  RETURN nullif(substr(s, b, e - b + 1), '');
END $$;
CREATE OR REPLACE FUNCTION ora.ora_ltrim(s text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__trim(s, chars, true, false)
$$;
CREATE OR REPLACE FUNCTION ora.ora_rtrim(s text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__trim(s, chars, false, true)
$$;
CREATE OR REPLACE FUNCTION ora.ora_ltrim(v numeric, chars text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__trim(ora.ora_txt(v), chars, true, false)
$$;
CREATE OR REPLACE FUNCTION ora.ora_rtrim(v numeric, chars text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__trim(ora.ora_txt(v), chars, false, true)
$$;
-- TRIM([LEADING|TRAILING|BOTH] [c FROM] s): the caller passes ' ' when no c was written.
CREATE OR REPLACE FUNCTION ora.ora_trim(mode text, s text, c text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF mode IS NULL OR nullif(s, '') IS NULL THEN RETURN NULL; END IF;
  IF nullif(c, '') IS NOT NULL AND length(c) <> 1 THEN
    PERFORM ora.ora__fail(30001, 'trim set should have only one character');
  END IF;
  RETURN ora.ora__trim(s, c, mode <> 'TRAILING', mode <> 'LEADING');
END $$;
CREATE OR REPLACE FUNCTION ora.ora_trim(mode text, v numeric, c text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_trim(mode, ora.ora_txt(v), c)
$$;

CREATE OR REPLACE FUNCTION ora.ora__pad(s text, width numeric, fill text, lft boolean) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE n bigint; pad text;
BEGIN
  IF nullif(s, '') IS NULL OR width IS NULL OR nullif(fill, '') IS NULL THEN RETURN NULL; END IF;
  n := trunc(width);
  IF n <= 0 THEN RETURN NULL; END IF;
  IF length(s) >= n THEN RETURN left(s, n::integer); END IF;
  pad := left(repeat(fill, ((n - length(s)) / length(fill) + 1)::integer), (n - length(s))::integer);
  RETURN CASE WHEN lft THEN pad || s ELSE s || pad END;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_lpad(s text, width numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__pad(s, width, fill, true)
$$;
CREATE OR REPLACE FUNCTION ora.ora_rpad(s text, width numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__pad(s, width, fill, false)
$$;
CREATE OR REPLACE FUNCTION ora.ora_lpad(v numeric, width numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__pad(ora.ora_txt(v), width, fill, true)
$$;
CREATE OR REPLACE FUNCTION ora.ora_rpad(v numeric, width numeric, fill text DEFAULT ' ') RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__pad(ora.ora_txt(v), width, fill, false)
$$;

CREATE OR REPLACE FUNCTION ora.ora_replace(s text, f text, t text DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(s, '') IS NULL THEN NULL
              WHEN nullif(f, '') IS NULL THEN s
              ELSE nullif(replace(s, f, coalesce(t, '')), '') END
$$;
CREATE OR REPLACE FUNCTION ora.ora_replace(v numeric, f text, t text DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_replace(ora.ora_txt(v), f, t)
$$;
CREATE OR REPLACE FUNCTION ora.ora_translate(s text, f text, t text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(s, '') IS NULL OR nullif(f, '') IS NULL OR nullif(t, '') IS NULL THEN NULL
              ELSE nullif(translate(s, f, t), '') END
$$;
CREATE OR REPLACE FUNCTION ora.ora_translate(v numeric, f text, t text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora_translate(ora.ora_txt(v), f, t)
$$;
CREATE OR REPLACE FUNCTION ora.ora_chr(n numeric) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT chr(trunc(n)::integer) WHERE n IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_ascii(s text) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ascii(nullif(s, ''))::numeric
$$;
CREATE OR REPLACE FUNCTION ora.ora_ascii(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_ascii(ora.ora_txt(v))
$$;

-- ---------------------------------------------------------------- numbers

CREATE OR REPLACE FUNCTION ora.ora_abs(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT abs(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_ceil(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT ceil(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_floor(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT floor(v) $$;
CREATE OR REPLACE FUNCTION ora.ora_sign(v numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT sign(v) $$;
CREATE OR REPLACE FUNCTION ora.ora__out_of_range(v numeric) RETURNS void LANGUAGE sql STABLE AS $$
  SELECT ora.ora__fail(1428, format('argument ''%s'' is out of range', ora.ora__number_text(v, '.')))
$$;
CREATE OR REPLACE FUNCTION ora.ora_sqrt(v numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF v < 0 THEN PERFORM ora.ora__out_of_range(v); END IF;
  RETURN ora.ora__float_result(sqrt(v::double precision));
END $$;
-- Double precision as on SQLite, where an overflow is ORA-01426, an underflow 0 and NaN Null.
CREATE OR REPLACE FUNCTION ora.ora__float_result(x double precision) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF x = 'NaN'::double precision THEN RETURN NULL; END IF;
  IF x IN ('Infinity'::double precision, '-Infinity'::double precision) THEN PERFORM ora.ora__fail(1426, 'numeric overflow'); END IF;
  RETURN ora.ora__num_result(x::numeric);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_exp(v numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN ora.ora__float_result(exp(v::double precision));
EXCEPTION WHEN numeric_value_out_of_range THEN
  RETURN ora.ora__float_result(CASE WHEN v < 0 THEN 0 ELSE 'Infinity'::double precision END);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_ln(v numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF v <= 0 THEN PERFORM ora.ora__out_of_range(v); END IF;
  RETURN ora.ora__float_result(ln(v::double precision));
END $$;
CREATE OR REPLACE FUNCTION ora.ora_mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN b = 0 THEN a ELSE a - b * trunc(a / b) END
$$;
CREATE OR REPLACE FUNCTION ora.ora_remainder(a numeric, b numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  IF b = 0 THEN PERFORM ora.ora__fail(1476, 'divisor is equal to zero'); END IF;
  -- the nearest multiple, halves away from zero
  RETURN a - b * round(a / b);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_power(a numeric, b numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  IF a = 0 AND b < 0 THEN RETURN ora.ora__float_result('Infinity'); END IF;
  IF a < 0 AND b <> trunc(b) THEN RETURN ora.ora__float_result('NaN'); END IF;
  RETURN ora.ora__float_result(power(a::double precision, b::double precision));
EXCEPTION WHEN numeric_value_out_of_range THEN
  -- beyond double precision: too small is 0, too large an overflow
  RETURN ora.ora__float_result(CASE WHEN (abs(a) < 1) <> (b < 0) THEN 0 ELSE 'Infinity'::double precision END);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_log(base numeric, v numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF base IS NULL OR v IS NULL THEN RETURN NULL; END IF;
  IF v <= 0 THEN PERFORM ora.ora__out_of_range(v); END IF;
  IF base <= 0 THEN PERFORM ora.ora__out_of_range(base); END IF;
  IF base = 1 THEN RETURN ora.ora__float_result(CASE WHEN v = 1 THEN 'NaN' ELSE 'Infinity' END::double precision); END IF;
  RETURN ora.ora__float_result(ln(v::double precision) / ln(base::double precision));
END $$;

-- GREATEST and LEAST: Null when any argument is; the first argument's type decides on SQLite,
-- the arguments' common type here (a date stays a date, integers are numbers).
CREATE OR REPLACE FUNCTION ora.ora__extreme(v anycompatiblearray, most boolean) RETURNS anycompatible
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN array_position(v, NULL) IS NOT NULL THEN NULL
              WHEN most THEN (SELECT max(x) FROM unnest(v) x) ELSE (SELECT min(x) FROM unnest(v) x) END
$$;
-- Text compares by bytes, as the front does, whatever the database's collation.
CREATE OR REPLACE FUNCTION ora.ora__extreme(v text[], most boolean) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN array_position(v, NULL) IS NOT NULL OR array_position(v, '') IS NOT NULL THEN NULL
              WHEN most THEN (SELECT max(x COLLATE "C") FROM unnest(v) x) ELSE (SELECT min(x COLLATE "C") FROM unnest(v) x) END
$$;
CREATE OR REPLACE FUNCTION ora.ora_greatest(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql STABLE AS $$
  SELECT ora.ora__extreme(v, true)
$$;
CREATE OR REPLACE FUNCTION ora.ora_greatest(VARIADIC v text[]) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__extreme(v, true)
$$;
CREATE OR REPLACE FUNCTION ora.ora_least(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql STABLE AS $$
  SELECT ora.ora__extreme(v, false)
$$;
CREATE OR REPLACE FUNCTION ora.ora_least(VARIADIC v text[]) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT ora.ora__extreme(v, false)
$$;

-- ---------------------------------------------------------------- dates

CREATE OR REPLACE FUNCTION ora.ora_add_months(v double precision, n numeric) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora__add_months(v, trunc(n)::integer) WHERE v IS NOT NULL AND n IS NOT NULL
$$;
CREATE OR REPLACE FUNCTION ora.ora_add_months(v text, n numeric) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_add_months(ora.ora_asdate(v), n)
$$;
CREATE OR REPLACE FUNCTION ora.ora_last_day(v double precision) RETURNS double precision LANGUAGE plpgsql STABLE AS $$
DECLARE p record;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  p := ora.ora__decode(v);
  RETURN ora.ora__encode(p.y, p.m, ora.ora__days_in(p.y, p.m), p.hh, p.mi, p.ss);
END $$;
CREATE OR REPLACE FUNCTION ora.ora_last_day(v text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_last_day(ora.ora_asdate(v))
$$;
CREATE OR REPLACE FUNCTION ora.ora_months_between(a double precision, b double precision) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE pa record; pb record; months numeric;
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  pa := ora.ora__decode(a); pb := ora.ora__decode(b);
  months := (pa.y - pb.y) * 12 + (pa.m - pb.m);
  IF pa.d = pb.d OR (pa.d = ora.ora__days_in(pa.y, pa.m) AND pb.d = ora.ora__days_in(pb.y, pb.m)) THEN RETURN months; END IF;
  RETURN months + ((pa.d - pb.d) + ((pa.hh * 3600 + pa.mi * 60 + pa.ss) - (pb.hh * 3600 + pb.mi * 60 + pb.ss)) / 86400.0) / 31.0;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_months_between(a text, b text) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_months_between(ora.ora_asdate(a), ora.ora_asdate(b))
$$;
CREATE OR REPLACE FUNCTION ora.ora_next_day(v double precision, day text) RETURNS double precision LANGUAGE plpgsql STABLE AS $$
DECLARE name text := rtrim(day, ' '); target integer; lang text; names text[]; w integer; cur integer; delta integer;
BEGIN
  IF v IS NULL OR nullif(day, '') IS NULL THEN RETURN NULL; END IF;
  FOREACH lang IN ARRAY ARRAY[ora.ora__language(), 'PORTUGUESE', 'ENGLISH'] LOOP
    names := ora.ora__names(lang, 'DAY');
    FOR w IN 1 .. 7 LOOP
      IF ora.ora__lower(name) IN (ora.ora__lower(names[w]), ora.ora__lower((ora.ora__names(lang, 'DY'))[w]))
         OR (length(name) >= 3 AND left(ora.ora__lower(names[w]), length(name)) = ora.ora__lower(name)) THEN
        target := w; EXIT;
      END IF;
    END LOOP;
    EXIT WHEN target IS NOT NULL;
  END LOOP;
  IF target IS NULL THEN PERFORM ora.ora__fail(1846, 'not a valid day of the week'); END IF;
  cur := ora.ora__dow(v);
  delta := (target - cur + 7) % 7;
  IF delta = 0 THEN delta := 7; END IF;
  RETURN v + delta;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_next_day(v text, day text) RETURNS double precision LANGUAGE sql STABLE AS $$
  SELECT ora.ora_next_day(ora.ora_asdate(v), day)
$$;
CREATE OR REPLACE FUNCTION ora.ora_extract(part text, v double precision) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE p record;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  p := ora.ora__decode(v);
  RETURN CASE part WHEN 'YEAR' THEN p.y WHEN 'MONTH' THEN p.m WHEN 'DAY' THEN p.d WHEN 'HOUR' THEN p.hh
                   WHEN 'MINUTE' THEN p.mi WHEN 'SECOND' THEN p.ss
                   ELSE ora.ora_raise(907, 'missing right parenthesis')::integer END;
END $$;
CREATE OR REPLACE FUNCTION ora.ora_extract(part text, v text) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ora.ora_extract(part, ora.ora_asdate(v))
$$;

-- ---------------------------------------------------------------- patterns

CREATE OR REPLACE FUNCTION ora.ora__regex(p text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
  PERFORM regexp_match('', p);
  RETURN p;
EXCEPTION WHEN invalid_regular_expression THEN
  PERFORM ora.ora__fail(12726, 'unmatched bracket in regular expression');
END $$;
CREATE OR REPLACE FUNCTION ora.ora_regexp_like(s text, p text, flags text DEFAULT '') RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(s, '') IS NULL OR nullif(p, '') IS NULL THEN NULL
              ELSE regexp_like(s, ora.ora__regex(p), CASE WHEN strpos(coalesce(flags, ''), 'i') > 0 THEN 'i' ELSE '' END) END
$$;
CREATE OR REPLACE FUNCTION ora.ora_regexp_like(v numeric, p text, flags text DEFAULT '') RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT ora.ora_regexp_like(ora.ora_txt(v), p, flags)
$$;
-- Back references \1 .. \9 as in Oracle; \0 is the whole match, as the SQLite version reads it.
CREATE OR REPLACE FUNCTION ora.ora_regexp_replace(s text, p text, w text DEFAULT NULL) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(s, '') IS NULL THEN NULL
              WHEN nullif(p, '') IS NULL THEN s
              ELSE nullif(regexp_replace(s, ora.ora__regex(p),
                                         replace(coalesce(w, ''), '\0', '\&'), 'g'), '') END
$$;
CREATE OR REPLACE FUNCTION ora.ora_regexp_substr(s text, p text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN nullif(s, '') IS NULL OR nullif(p, '') IS NULL THEN NULL
              -- the whole match, not the first group substring() would give
              ELSE nullif(substring(s FROM '(' || ora.ora__regex(p) || ')'), '') END
$$;

-- ---------------------------------------------------------------- dictionary and environment

CREATE OR REPLACE FUNCTION ora.ora_dict(what text, decl text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE u text := upper(coalesce(decl, '')); base text; args integer[]; dtype text; len integer := 0;
        prec integer := -1; scale integer := -1;
BEGIN
  base := rtrim(split_part(u, '(', 1), ' ');
  SELECT array_agg(m[1]::integer) INTO args
    FROM regexp_matches(CASE WHEN strpos(u, '(') > 0 THEN split_part(substr(u, strpos(u, '(') + 1), ')', 1) ELSE '' END,
                        '(-?[0-9]+)', 'g') m;
  args := coalesce(args, '{}');
  IF base IN ('VARCHAR2', 'NVARCHAR2', 'CHAR', 'NCHAR') THEN dtype := base; len := coalesce(args[1], 1);
  ELSIF base = 'NUMBER' THEN
    dtype := 'NUMBER'; len := 22;
    IF cardinality(args) > 0 THEN prec := args[1]; scale := coalesce(args[2], 0); END IF;
  ELSIF base = 'FLOAT' THEN dtype := 'FLOAT'; len := 22; prec := coalesce(args[1], 126);
  ELSIF base = 'DATE' THEN dtype := 'DATE'; len := 7;
  ELSIF base LIKE 'TIMESTAMP%' THEN dtype := 'TIMESTAMP(6)'; len := 11; scale := 6;
  ELSIF base IN ('CLOB', 'NCLOB', 'BLOB') THEN dtype := base; len := 4000;
  ELSIF base = 'LONG_TEXT' THEN dtype := 'LONG';
  ELSIF base = 'LONG_RAW_BLOB' THEN dtype := 'LONG RAW';
  ELSIF base = 'RAW_BLOB' THEN dtype := 'RAW'; len := coalesce(args[1], 2000);
  ELSE dtype := base; END IF;
  RETURN CASE what WHEN 'TYPE' THEN nullif(dtype, '') WHEN 'LENGTH' THEN len::text
                   WHEN 'PRECISION' THEN CASE WHEN prec >= 0 THEN prec::text END
                   ELSE CASE WHEN scale >= 0 THEN scale::text END END;
END $$;

CREATE OR REPLACE FUNCTION ora.ora_userenv(VARIADIC what text[]) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE upper(what[cardinality(what)])
    WHEN 'SESSION_USER' THEN ora.ora_user() WHEN 'CURRENT_USER' THEN ora.ora_user() WHEN 'CURRENT_SCHEMA' THEN ora.ora_user()
    WHEN 'LANGUAGE' THEN ora.ora__language() || '_BRAZIL.WE8ISO8859P1'
    WHEN 'LANG' THEN 'PTB'
    WHEN 'SESSIONID' THEN ora.ora__setting('session_id', pg_backend_pid()::text)
    WHEN 'SID' THEN ora.ora__setting('session_id', pg_backend_pid()::text)
    WHEN 'TERMINAL' THEN 'ORVEX' WHEN 'HOST' THEN 'ORVEX' WHEN 'DB_NAME' THEN 'ORVEX' WHEN 'INSTANCE_NAME' THEN 'ORVEX'
    WHEN 'SERVER_HOST' THEN ora.ora__setting('server_host', NULL)
    WHEN 'OS_USER' THEN ora.ora__setting('os_user', NULL)
  END
$$;

-- A server routine called inside a statement: PostgreSQL cannot call back into the front, so the
-- front computes it. A call the session's table ora_calls has no result for yet tells the front
-- its arguments in a notice (which a rollback does not take back) and gives Null; the front then
-- runs the statement again with the results there. Arguments come tagged by type (N, D, S, B).
CREATE OR REPLACE FUNCTION ora.ora_call(routine text, args text[]) RETURNS text LANGUAGE plpgsql VOLATILE AS $$
DECLARE k text := ''; r text;
BEGIN
  FOR i IN 1 .. coalesce(array_length(args, 1), 0) LOOP
    k := k || CASE WHEN args[i] IS NULL THEN '-' ELSE octet_length(args[i]) || ':' || args[i] END || ';';
  END LOOP;
  -- 'k' first: a call without arguments has an empty key, which the storage would keep as Null
  SELECT c.result INTO r FROM pg_temp.ora_calls c WHERE c.routine = ora_call.routine AND c.arguments = 'k' || k;
  IF FOUND THEN RETURN r; END IF;
  RAISE NOTICE USING MESSAGE = 'orvex-call ' || octet_length(routine) || ':' || routine || ';' || k;
  RETURN NULL;
END $$;

-- The value of a scalar subquery: its only row, Null for none, ORA-01427 for more.
CREATE OR REPLACE FUNCTION ora.ora__single_step(state anycompatiblearray, v anycompatible) RETURNS anycompatiblearray
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF state IS NOT NULL THEN PERFORM ora.ora__fail(1427, 'single-row subquery returns more than one row'); END IF;
  RETURN ARRAY[v];
END $$;
CREATE OR REPLACE FUNCTION ora.ora__single_final(state anycompatiblearray) RETURNS anycompatible LANGUAGE sql STABLE AS $$
  SELECT state[1]
$$;
CREATE OR REPLACE AGGREGATE ora.ora_single(anycompatible) (
  SFUNC = ora.ora__single_step, STYPE = anycompatiblearray, FINALFUNC = ora.ora__single_final);

-- PostgreSQL reads an integer argument as double precision, a date here, before numeric: each
-- function that takes a number or a date first also takes integer and bigint, as a number.
DO $$
DECLARE f record; t text; params text[]; call text;
BEGIN
  FOR f IN
    SELECT p.oid, p.proname, p.proargnames, p.pronargs FROM pg_proc p
    WHERE p.pronamespace = 'ora'::regnamespace AND p.proname NOT LIKE 'ora\_\_%' AND p.prokind = 'f'
      AND p.pronargs > 0 AND p.proargtypes[0] = 'numeric'::regtype
      AND EXISTS (SELECT 1 FROM pg_proc q WHERE q.pronamespace = p.pronamespace AND q.proname = p.proname
                    AND q.pronargs = p.pronargs AND q.proargtypes[0] = 'double precision'::regtype)
  LOOP
    params := f.proargnames[1:f.pronargs];
    call := quote_ident(params[1]) || '::numeric';
    FOR i IN 2 .. f.pronargs LOOP call := call || ', ' || quote_ident(params[i]); END LOOP;
    FOREACH t IN ARRAY ARRAY['integer', 'bigint'] LOOP
      EXECUTE format('CREATE OR REPLACE FUNCTION ora.%I(%s) RETURNS %s LANGUAGE sql STABLE AS $f$ SELECT ora.%I(%s) $f$',
                     f.proname, regexp_replace(pg_get_function_arguments(f.oid), '^(\S+) numeric', '\1 ' || t),
                     pg_get_function_result(f.oid), f.proname, call);
    END LOOP;
  END LOOP;
END $$;
